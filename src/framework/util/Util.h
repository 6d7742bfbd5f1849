#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/DateTime.h"

namespace engine {
class Camera;
class Material;
class RectTransform;
class Sprite;
class Text;
class Texture;
class Tween;
}  // namespace engine

namespace game {

class View;

// Each section has its bodies, and the description of its members, in the file that it names.
/// The helper library that scripts and native code share. Main thread only.
class Util {
 public:
  /// A text for which a script may pass nil.
  using Text = std::optional<std::string_view>;

  // Numbers and identities: UtilValues.cpp

  /// 0 or false for a text that does not parse.
  static int GetInt(Text num);
  static int64_t GetLong(Text num);
  static float GetFloat(Text num);
  static bool GetBool(Text num);

  /// Of a number, a truth value, a numeric text or nil. Halves round to even; what does not fit throws.
  static int Int(const lua::Value& o);
  static int64_t Long(const lua::Value& o);
  /// Rounded to two decimals.
  static float Float(const lua::Value& o);

  /// `hexValue` reads 0xRRGGBBAA.
  static engine::Color32 HexColor32(uint32_t hexValue);
  static engine::Color HexColor(uint32_t hexValue);

  /// The registered class of that name, or null.
  static const meta::Type* GetType(Text typeName);
  static uint32_t GenerateUniqueID();

  // Time: UtilTime.cpp. Seconds count from 1970 in UTC; days and dates are those of UTC+8.

  /// The seconds by which UTC+8, the time of the game's days and dates, is ahead of UTC.
  static constexpr int64_t UTC_OFFSET_LOCAL = 28800;
  static constexpr int64_t UTCTICK_PER_SECONDS = DateTime::kTicksPerSecond;
  static constexpr int DAY_SECONDS = 86400;
  static constexpr int HOUR_SECONDS = 3600;
  static constexpr int MINUTE_SECONDS = 60;

  /// Formed in single precision; halves round to even.
  static int SecToMs(float s);
  static float MsToSec(int ms);
  static int Hours2Second(int hour);
  static int Minutes2Seconds(int min);
  /// A frame here is one fixed step.
  static float FrameToTime(int frame);
  static int TimeToFrame(float time);

  /// The server clock, in milliseconds.
  static int64_t GetTime();
  /// The date and time in UTC+8 at a second counted from 1970 in UTC.
  static DateTime ToUtcTime2Local(int64_t secondsFromUtcStart);
  /// The second, counted from 1970 in UTC, of a date and time in UTC+8; 0 for one before the start of 1970 in UTC.
  static uint32_t ToUtcSeconds(DateTime dateTime);
  static DateTime SecondsToDateTime(int y, int m, int d, int secondsInDay);
  /// The second at which the day of `utcSec` began, in UTC+8.
  static int64_t GetZeroBaseSecond(int64_t utcSec);
  /// The seconds until the next midnight in UTC+8; a whole day at midnight.
  static uint32_t GetNewDayDeltaSec(int64_t nowSec);
  /// Whether both seconds fall on one day in UTC+8.
  static bool IsSameDay(int64_t secondsFromUtcStart1, int64_t secondsFromUtcStart2);
  static bool IsOverOneDay(int64_t timeSpanSeconds) { return timeSpanSeconds >= DAY_SECONDS; }
  /// As "100:01:01".
  static std::string SecondsToTimeText(int64_t secs);

  // Random numbers: UtilRandom.cpp

  /// From the engine's source. The integer form leaves `max` out; scripts get it when both ends are whole.
  static int Random(int min, int max);
  static float Random(float min, float max);

  /// One step of the generator that `ResetSeed` makes repeatable: below `nMax`, or all 16 bits when that is 0.
  static uint16_t Random(uint32_t nMax);
  /// From the same generator: at least 0 and below 1.
  static float fRandom();
  static int GetSeed();
  static void ResetSeed(int seed);
  /// Grows by one with each step and by one more with each `fRandom`.
  static uint32_t callNum();
  static void setCallNum(uint32_t count);

  // Digests, encodings and files: UtilEncoding.cpp. Bad input and missing files throw.

  static std::string Md5(std::string_view source);
  /// The digest of the text in lower case.
  static std::string MD5ForPHP(std::string_view stringToHash);
  static std::string Md5file(const std::string& file);
  static std::string EncodeBase64(std::string_view message);
  static std::string DecodeBase64(std::string_view message);
  /// The cipher travels as Base64. A key is an `RSAKeyValue` element; one that fails the cryptography library's checks
  /// (a public exponent of 0, 1 or an even one, private numbers that disagree) is an error that names the check.
  static std::string RSAEncrypt(std::string_view str, std::string_view publicKey);
  static std::string RSADecrypt(std::string_view str, std::string_view privateKey);
  /// Gzip, then Base64.
  static std::string Compress(std::string_view source);
  static std::string Decompress(std::string_view source);
  static void CompressFile(const std::string& infile, const std::string& outfile);
  static std::string DecompressFile(const std::string& infile);
  /// UTF-8, unless a byte-order mark names another form.
  static std::string GetFileText(const std::string& path);

  // Text: UtilText.cpp

  /// One text for each UTF-16 unit.
  static std::vector<std::string> String2Array(std::string_view value);
  /// What follows the last "_".
  static std::string Uid(std::string_view uid);
  /// Like `Format`, but missing arguments up to "{5}" read "NULL", and with none at all `format` stays as it is.
  static std::string StringFormat(std::string_view format, std::span<const lua::Value> paramList);
  /// 1 for each ASCII character and 2 for every other UTF-16 unit.
  static int GetCharWidth(Text str);
  static std::string RemoveEmoji(std::string_view str);
  static std::string RemoveRichText(Text sourceString);

  /// Reads "mask_word.zqt", once; the other two do so themselves when they must.
  static void MaskWordInit();
  static std::string MaskWordProcess(Text str);
  /// Whether there is a text and it holds no masked word.
  static bool MaskWordCheck(Text str);

  /// The text with its inline tags replaced by their placeholders.
  static std::string GetEmojiText(Text sourceString, int fontSize);
  /// The slot for the layer that knows the tags; while it is empty, they stay as they are.
  static void SetInlineTagConverter(std::function<std::string(std::string_view source, int fontSize)> converter);

  // Scene objects: UtilScene.cpp. A null object gives null, or does nothing. Descendants are the active ones.

  /// A scene object, given as itself or as any of its components.
  class Node {
   public:
    Node(engine::SceneObject* object) : object_(object) {}
    Node(const engine::Component* component) : object_(component ? &component->gameObject() : nullptr) {}
    template <class T>
    Node(const engine::Ref<T>& reference) : Node(reference.get()) {}

    engine::SceneObject* get() const { return object_; }

   private:
    engine::SceneObject* object_;
  };

  /// The object at a path below `go`, or below its parent.
  static engine::Ref<engine::SceneObject> Child(Node go, std::string_view subnode);
  static engine::Ref<engine::SceneObject> Peer(Node go, std::string_view subnode);
  /// The first of `parent` and its descendants with that name, depth first.
  static engine::Ref<engine::Transform> FindChildRecursive(engine::Transform* parent, Text bonePath);
  static void ClearChild(Node go);

  /// Adds a `T` in place of those that the object has.
  template <class T>
  static engine::Ref<T> Add(Node go) {
    if (go.get() == nullptr) return nullptr;
    go.get()->ForEachComponent<T>([](T& old) { old.DestroyImmediate(); });
    return go.get()->AddComponent<T>();
  }
  template <class T>
  static engine::Ref<T> Get(Node go, std::string_view subnode) {
    const engine::SceneObject* found = Child(go, subnode);
    return found ? found->GetComponent<T>() : nullptr;
  }
  template <class T>
  static engine::Ref<T> GetOrAdd(Node go) {
    return go.get() ? &go.get()->GetOrAddComponent<T>() : nullptr;
  }

  /// A root of the active scene, or of the named one.
  static engine::Ref<engine::SceneObject> GetSceneRootGameObject(std::string_view name);
  static engine::Ref<engine::SceneObject> GetRootGameObjectBySceneName(std::string_view sceneName,
                                                                       std::string_view name);
  /// Tells whether such a scene was open.
  static bool UnloadSceneByName(std::string_view sceneName);

  /// Only for objects that have a renderer.
  static void SetLayer(Node actor, int layer);
  /// Switches the renderers.
  static void SetGameObjectVisible(Node objHolder, bool isShow);
  /// Adds `order` to each renderer's own.
  static void SetRendererSortingOrder(Node objHolder, int order);
  /// Only for skinned meshes.
  static void SetRendererMaterial(Node objHolder, engine::Material* material);
  static void SpriteRendererSetSprite(Node spHolder, engine::Sprite* img);
  static void ClearTrailRenderer(Node trHolder);
  static void ShowChildrenImage(Node img, bool isShow);
  static engine::AssetRef<engine::Texture> TextureFromSprite(engine::Sprite* sprite);
  /// Turned by `trans`, but not scaled; without one the answer is forward.
  static engine::Vector3 TransformDirection(engine::Vector3 direction, engine::Transform* trans);
  /// The object of the first collider under a screen point.
  static engine::Ref<engine::SceneObject> CameraScreenPointToRay(engine::Camera* camera, engine::Vector3 screenPos);

  // UI geometry and tweens: UtilUi.cpp. Scripts also get an "Ex" form of some, with plain numbers for vectors.

  /// Where a point of the world shows on a canvas that covers the camera's view; the origin when either is null.
  static engine::Vector2 WorldToCanvasPosition(Node canvas, engine::Camera* camera, engine::Vector3 position);
  /// The box around the corners of `child` in the space of `root`; empty unless `child` is a rectangle.
  static engine::Bounds CalculateRelativeRectTransformBounds(Node root, Node child);
  /// From a `UISide` of the bounds, moved outwards by `addOffset`, to their centre.
  static engine::Vector2 GetBoundsOffset(const engine::Bounds& bounds, int side, float addOffset);
  /// Puts a side of `src` against a side of `tar`.
  static void AnchorTo(engine::RectTransform* src, int srcSide, engine::RectTransform* tar, int tarSide, Node canvas,
                       float addOffset);
  /// Moves `target` back inside an area that is centred on the canvas, and tells whether it had to.
  static bool SetUIArea(engine::RectTransform& target, engine::Rect area, Node canvas);
  /// Shows as much of `value` as fits, ending in "…" when that is not all.
  static void SetTextWithEllipsis(engine::Text* textComponent, std::string_view value);
  /// Drops `customId` on the first drop target under a screen point, and tells whether there was one.
  static bool FireUIDroperEvent(engine::Vector2 screenPos, int customId);
  /// The slot for the layer that knows drop targets: it drops on the object's, and tells whether that has one.
  static void SetDropHandler(std::function<bool(engine::SceneObject& object, int customId)> handler);
  static void PlayTouchEffect(engine::Vector2 touchpos, int touchType);

  /// Every tween with that id, which must read as an integer.
  static void TweenPlay(std::string_view targetOrId);
  static void TweenPause(std::string_view targetOrId);
  static engine::Tween& TweenTo(lua::Function callBack, lua::Function complete, float startValue, float endValue,
                                float duration);

  // The device: UtilDevice.cpp

  /// Of the first touch; the origin when there is none.
  static engine::Vector3 GetTouchPos();
  static bool NetAvailable();
  /// Whether the way out is a local network, wireless or not.
  static bool IsWifi();
  static std::string AppContentPath();
  /// The host activity's "flag#left#top#right#bottom"; throws when the host fails.
  static std::string NotchScreen();
  /// The notch's insets as the edges of a rectangle, asked once for each orientation.
  static engine::Rect GetAndroidSafeArea(engine::ScreenOrientation screenOrientation);
  /// The first of those insets that is positive, or 0.
  static float FindNotchHight(engine::Rect rect);
  /// Set by `GetAndroidSafeArea`, and by scripts.
  static bool mIsNotchAble();
  static void setIsNotchAble(bool able);
  static void QuitGame();
  /// This build knows no store page.
  static void GotoMarket() {}

  // The running game: Util.cpp

  /// With arguments, `str` is a format.
  static void Log(const lua::Value& str, std::span<const lua::Value> args = {});
  static void LogWarning(const lua::Value& str, std::span<const lua::Value> args = {});
  static void LogError(const lua::Value& str, std::span<const lua::Value> args = {});

  /// These let a view hear the facade's messages of these names, or stop hearing them.
  static void RegisterMessage(View& view, std::span<const std::string> messages);
  static void RemoveMessage(View& view, std::span<const std::string> messages);

  /// Calls the script function `module.func`; see `LuaManager:CallFunction`.
  static void CallMethod(std::string_view module, std::string_view func, std::span<const lua::Value> args);
  /// Unloads the assets that nothing holds and collects the scripts' garbage.
  static void ClearMemory();

  static void Describe(meta::Class<Util>& c);

 private:
  static void DescribeValues(meta::Class<Util>& c);
  static void DescribeTime(meta::Class<Util>& c);
  static void DescribeRandom(meta::Class<Util>& c);
  static void DescribeEncoding(meta::Class<Util>& c);
  static void DescribeText(meta::Class<Util>& c);
  static void DescribeScene(meta::Class<Util>& c);
  static void DescribeUi(meta::Class<Util>& c);
  static void DescribeDevice(meta::Class<Util>& c);
};

}  // namespace game
