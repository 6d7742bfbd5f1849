/*
 * Splits a shader's text into a JSON header, an optional vertex stage and a fragment stage, and
 * builds GL programs from them on demand. The constructor does the splitting and fills the render
 * state and default properties without touching GL. Variant later joins a stage with the built-in
 * preludes and keeps one program for each feature set. Parse and the built-in lookup enter shaders
 * in a shared library, which Find searches, loaded shaders before built-in ones.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/assets/AssetResolver.h"
#include "engine/assets/BuiltIn.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

namespace engine {
namespace {

// The leading line break makes a mark count only at the start of a line, so a mark on the text's
// very first line is not found.
constexpr std::string_view kVertexMark = "\n#vertex";
constexpr std::string_view kFragmentMark = "\n#fragment";
constexpr std::string_view kUsualVertexStage = "void main() { Emit(WorldPosition()); }\n";

/// The JSON object with which a shader's file begins.
struct ShaderHeader : SavedProperties, RenderState {
  int queue = kOpaqueQueue;

  static void Describe(meta::Class<ShaderHeader, SavedProperties>& c) {
    meta::Enum<BlendMode::Off, BlendMode::Alpha, BlendMode::Premultiplied, BlendMode::Additive, BlendMode::Multiply>();
    meta::Enum<CullMode::Back, CullMode::Front, CullMode::Off>();
    c.Field<&ShaderHeader::queue>("queue", Saved);
    c.Field<&ShaderHeader::blend>("blend", Saved);
    c.Field<&ShaderHeader::cull>("cull", Saved);
    c.Field<&ShaderHeader::depthTest>("depthTest", Saved);
    c.Field<&ShaderHeader::depthWrite>("depthWrite", Saved);
  }
};

struct ShaderLibrary {
  // In order of loading. An entry can turn null, so Find tests each one and Parse drops the null
  // ones.
  std::vector<Ref<Shader>> loaded;
  std::map<std::string, AssetRef<Shader>, std::less<>> builtIn;

  Shader* FindBuiltIn(std::string_view name) {
    if (const auto found = builtIn.find(name); found != builtIn.end() && found->second) return found->second;
    const std::optional<std::string> text = BuiltIn::ReadFile(fmt::format("shaders/{}.shader", name));
    if (!text) return nullptr;
    // The right side is evaluated first, so a text that fails to parse throws before an entry is
    // added.
    const AssetRef<Shader>& shader = builtIn[std::string(name)] = Make<Shader>(*text);
    shader->name = name;
    return shader;
  }
};

/// The text from a mark up to `end`, numbered so that the compiler's messages give lines of the file.
std::string Stage(std::string_view text, size_t mark, std::string_view markText, size_t end) {
  const size_t start = mark + markText.size();
  const auto line = std::count(text.begin(), text.begin() + start, '\n') + 1;
  return fmt::format("#line {}\n{}\n", line, text.substr(start, end - start));
}

std::string Prelude(std::string_view name) {
  const std::string path = fmt::format("shaders/{}.glsl", name);
  std::optional<std::string> text = BuiltIn::ReadFile(path);
  if (!text) throw Error("the built-in file {} is missing", path);
  return std::move(*text);
}

// The version must come first in GLSL ES. The macros precede the preludes so that these can depend
// on them, and the stage comes last, where its own #line undoes the shift in numbering.
std::string Source(unsigned features, std::string_view varying, std::string_view prelude, std::string_view stage) {
  std::string source = fmt::format("#version 300 es\n#define VARYING {}\n", varying);
  // Bit n of `features` selects entry n of the macros: 5, binary 101, selects entries 0 and 2.
  for (size_t bit = 0; bit < gl::kFeatureMacros.size(); ++bit) {
    if ((features >> bit) & 1U) source += fmt::format("#define {}\n", gl::kFeatureMacros[bit]);
  }
  return source.append(Prelude("Shared")).append(Prelude(prelude)).append(stage);
}

}  // namespace

Shader::Shader(std::string_view text) {
  const size_t fragment = text.find(kFragmentMark);
  if (fragment == std::string_view::npos) throw Error("the line #fragment is missing");
  // Searches only before the fragment mark. When there is no vertex mark the result is npos, the
  // largest size_t, so the comparison below picks the usual stage and std::min ends the header at
  // the fragment mark.
  const size_t vertex = text.substr(0, fragment).find(kVertexMark);
  vertexStage_ = vertex < fragment ? Stage(text, vertex, kVertexMark, fragment) : kUsualVertexStage;
  fragmentStage_ = Stage(text, fragment, kFragmentMark, text.size());

  const auto json = meta::ParseJson(text.substr(0, std::min(vertex, fragment)));
  AssetResolver resolver;
  const auto header = meta::Source(*json, resolver).As<ShaderHeader>();
  queue_ = header.queue;
  state_ = static_cast<const RenderState&>(header);
  // These come before the header's values, which are applied on top of them.
  defaults_.vectors.Set(kMainColor, Vector4::one());
  defaults_.textures.Set(kMainTexture, nullptr);
  defaults_.Set(header);
}

Shader::~Shader() = default;

AssetRef<Shader> Shader::Parse(std::string_view name, std::string_view text) {
  AssetRef<Shader> shader = Make<Shader>(text);
  shader->name = name;
  auto& loaded = Service<ShaderLibrary>().loaded;
  // Clears dead entries here so that the list does not grow with shaders that are gone.
  std::erase(loaded, nullptr);
  loaded.emplace_back(shader.get());
  return shader;
}

Shader* Shader::Find(std::string_view name) {
  auto& library = Service<ShaderLibrary>();
  // Goes from the back, so of two loaded shaders with one name the later is found.
  const auto found = std::find_if(library.loaded.rbegin(), library.loaded.rend(),
                                  [&](const Shader* shader) { return shader && shader->name == name; });
  return found != library.loaded.rend() ? found->get() : library.FindBuiltIn(name);
}

// Skips the loaded shaders, so one that shares the name does not stand in for the built-in one, as
// it would in Find.
Shader& Shader::BuiltIn(std::string_view name) {
  Shader* shader = Service<ShaderLibrary>().FindBuiltIn(name);
  if (!shader) throw Error("There is no built-in shader {}", name);
  return *shader;
}

// Compiles the variant without features if it is not there yet. A failure of another variant also
// makes this false, since they share `broken_`.
bool Shader::isSupported() { return !gl::Device::Get() || Variant(0) != nullptr; }

gl::Program* Shader::Variant(unsigned features) {
  if (broken_) return nullptr;
  // Adds a null entry for a new feature set. It stays null if building the program throws, and is
  // then what the last line returns.
  std::unique_ptr<gl::Program>& program = variants_[features];
  if (program) return program.get();
  try {
    program = std::make_unique<gl::Program>(Source(features, "out", "Vertex", vertexStage_),
                                            Source(features, "in", "Fragment", fragmentStage_));
  } catch (const Error& error) {
    // One failure condemns the whole shader: later calls return null at the top, even for variants
    // that did compile, and nothing is logged again.
    broken_ = true;
    Log::Error("Shader {} does not compile: {}", name, error.what());
  }
  return program.get();
}

void Shader::Describe(meta::Class<Shader, Asset>& c) {
  c.Publish("Engine");
  c.Static<&Find>("Find");
  c.Static("PropertyToID", [](std::string_view name) { return PropertyId(name).number(); });
  c.Property<&Shader::isSupported>("isSupported");
  c.Property<&Shader::renderQueue>("renderQueue");
}

}  // namespace engine
