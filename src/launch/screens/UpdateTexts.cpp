/*
 * Looks up the update screens' texts by id and writes byte counts into them as mebibytes.
 */
#include "launch/screens/UpdateTexts.h"

#include "core/tables/Localization.h"
#include "core/text/Format.h"
#include "engine/base/Log.h"

namespace game {
namespace {

constexpr std::int64_t kMebibyte = 1 << 20;

// The cast comes before the division, so the fraction survives: 3407872 bytes give 3.25.
double InMebibytes(std::int64_t bytes) { return static_cast<double>(bytes) / kMebibyte; }

}  // namespace

std::string UpdateTexts::Of(UpdateText id) { return Localization::text(static_cast<int>(id)); }

// Exactly 1048576 bytes do not ask; one byte more does.
bool UpdateTexts::NeedsConsent(std::int64_t bytes) { return bytes > kMebibyte; }

std::string UpdateTexts::SizeQuestion(std::int64_t bytes) {
  // Stays as the answer, placeholder and all, if the formatting below throws.
  std::string text = Of(UpdateText::SizeQuestion);
  // A translator's slip must not block the update that would mend it.
  engine::Guarded([&] { text = Format(text, InMebibytes(bytes)); });
  return text;
}

std::string UpdateTexts::Progress(std::int64_t doneBytes, std::int64_t totalBytes) {
  return Format("{0:F}MB / {1:F}MB", InMebibytes(doneBytes), InMebibytes(totalBytes));
}

}  // namespace game
