/*
 * Reads and writes zip archives with libzip. An archive opened from a file or from bytes keeps its
 * libzip handle in a state that copies share, and each query locks that state's mutex first,
 * because one handle must not be used by two threads at once. Building runs the other way: entries
 * are added to an archive over a memory buffer, closing writes them into it, and the finished
 * bytes are read back from the buffer. libzip counts references to its sources, so the order of
 * opening, keeping and freeing matters throughout.
 */
#include "engine/platform/ZipArchive.h"

#include <ctime>
#include <mutex>

#include <zip.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

/// No asset comes near this; a damaged or hostile archive must not exhaust the memory.
constexpr zip_uint64_t kLargestEntry = 1U << 30;
// `Read` grows its buffer by at most this much, 1 MiB, before each call, so memory follows the
// data that arrives.
constexpr size_t kReadStep = 1U << 20;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// Opens an archive that holds a reference of its own to `source`.
Zip Open(const Source& source, int flags, const std::string& name) {
  zip_error_t error;
  zip_error_init(&error);
  Zip zip(source ? zip_open_from_source(source.get(), flags, &error) : nullptr, zip_discard);
  // Copied into a string here, because the text belongs to `error` and goes with it in the next
  // step.
  const std::string reason = source ? zip_error_strerror(&error) : "it cannot be opened";
  zip_error_fini(&error);
  if (!zip) throw Error("Cannot read the archive {}: {}", name, reason);
  // A successful open takes over one reference, and `source` still frees one when it goes out of
  // scope; this adds the second. A failed open takes none, so this must stay below the throw.
  zip_source_keep(source.get());
  return zip;
}

/// Zip files record local time, so the same local date gives the same bytes in every time zone.
std::time_t FixedDate() {
  std::tm date{};
  // Years count from 1900 and the month stays 0, so this is noon on 2 January 2000.
  date.tm_year = 100;
  date.tm_mday = 2;
  date.tm_hour = 12;
  // Lets `mktime` work out whether daylight saving time applies.
  date.tm_isdst = -1;
  return std::mktime(&date);
}

// Call it after the archive over `source` is closed, since closing is what writes the contents.
std::string BytesOf(zip_source_t* source) {
  zip_stat_t status;
  if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) throw Error("Cannot build an archive");
  std::string bytes(status.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

struct ZipArchive::State {
  std::string name;
  std::string bytes;
  // Declared after `bytes` so that it is destroyed before them: an archive made from bytes reads
  // them in place.
  Zip zip{nullptr, zip_discard};
  std::mutex mutex;
};

ZipArchive ZipArchive::FromFile(const std::string& path) {
  auto state = std::make_shared<State>();
  state->name = path;
  state->zip = Open(Source(zip_source_file_create(path.c_str(), 0, -1, nullptr), zip_source_free), ZIP_RDONLY, path);
  return ZipArchive(std::move(state));
}

ZipArchive ZipArchive::FromBytes(std::string bytes, std::string name) {
  auto state = std::make_shared<State>();
  state->name = std::move(name);
  state->bytes = std::move(bytes);
  // The 0 tells libzip neither to copy nor to free the buffer. The bytes must therefore be in
  // their final place, inside the shared state, before their address is taken.
  const Source source(zip_source_buffer_create(state->bytes.data(), state->bytes.size(), 0, nullptr), zip_source_free);
  state->zip = Open(source, ZIP_RDONLY, state->name);
  return ZipArchive(std::move(state));
}

std::string ZipArchive::Build(const std::map<std::string, std::string>& entries, const std::string& comment) {
  const Source target(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Zip zip = Open(target, ZIP_TRUNCATE, "in memory");
  const std::time_t date = FixedDate();
  for (const auto& [name, bytes] : entries) {
    // Only borrows the bytes; libzip reads them when the archive is closed, so `entries` must stay
    // unchanged until then.
    const Source content(zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0), zip_source_free);
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw Error("Cannot add {} to an archive: {}", name, zip_strerror(zip.get()));
    // Adding took over a reference, as opening does, and `content` frees another at the end of
    // this round.
    zip_source_keep(content.get());
    zip_file_set_mtime(zip.get(), index, date, 0);
  }
  zip_set_archive_comment(zip.get(), comment.data(), comment.size());
  // Closing frees the archive, unless it fails.
  zip_t* closing = zip.release();
  if (zip_close(closing) != 0) {
    // Takes the archive back, so that it is discarded once the error text has been read.
    zip.reset(closing);
    throw Error("Cannot build an archive: {}", zip_strerror(closing));
  }
  // `target` still holds its own reference, so the buffer outlives the closed archive.
  return BytesOf(target.get());
}

std::string ZipArchive::comment() const {
  const std::lock_guard lock(state_->mutex);
  const char* text = zip_get_archive_comment(state_->zip.get(), nullptr, ZIP_FL_ENC_RAW);
  return text ? text : "";
}

std::vector<std::string> ZipArchive::EntryNames() const {
  const std::lock_guard lock(state_->mutex);
  std::vector<std::string> names;
  const zip_int64_t count = zip_get_num_entries(state_->zip.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    // An entry whose name libzip cannot give is left out, so the list may be shorter than the
    // count.
    if (const char* name = zip_get_name(state_->zip.get(), index, 0)) names.emplace_back(name);
  }
  return names;
}

bool ZipArchive::Contains(const std::string& entry) const {
  const std::lock_guard lock(state_->mutex);
  return zip_name_locate(state_->zip.get(), entry.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::Read(const std::string& entry) const {
  const std::lock_guard lock(state_->mutex);
  zip_t* zip = state_->zip.get();
  const auto damaged = [&](std::string_view reason) {
    return Error("Cannot read {} in the archive {}: {}", entry, state_->name, reason);
  };

  zip_stat_t status;
  if (zip_stat(zip, entry.c_str(), 0, &status) != 0) return std::nullopt;
  if (status.size > kLargestEntry) throw damaged("it is too large");
  // Opened by the index that the lookup found, so the size checked above belongs to the same
  // entry.
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, status.index, 0), zip_fclose);
  if (!file) throw damaged(zip_strerror(zip));

  // The stated size is not trusted with memory, and only reading past the end verifies the checksum.
  std::string bytes;
  while (true) {
    const size_t filled = bytes.size();
    // Asks for one byte more than stated. With 5 bytes stated, the first call wants 6 and gets 5,
    // and the second wants 1 and gets 0, which ends the loop. If 6 arrive, the next call wants 0,
    // the loop ends, and the size check below throws.
    const size_t wanted = std::min<size_t>(status.size + 1 - filled, kReadStep);
    bytes.resize(filled + wanted);
    const zip_int64_t count = zip_fread(file.get(), bytes.data() + filled, wanted);
    if (count < 0) throw damaged(zip_file_strerror(file.get()));
    bytes.resize(filled + count);
    if (count == 0) break;
  }
  if (bytes.size() != status.size) throw damaged("its size is wrong");
  return bytes;
}

}  // namespace engine
