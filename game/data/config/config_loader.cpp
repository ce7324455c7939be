/*
 * Turns a folder of JSON files into typed records and gathers a list of errors instead of stopping
 * at the first. A shared context holds the folder, the error list and the name of the file being
 * read. Each root file goes through an object reader, which hands fields to a value reader chosen
 * by the field's type, and that one recurses into nested records and lists. Where a field may be
 * an id, the named file is read in its place, and the context's file name is switched for that
 * time so that errors point to the right file. A value that cannot be read is reported and reading
 * goes on with its siblings.
 */
#include "game/data/config/config_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/config/config_fields.h"
#include "game/data/config/config_limits.h"
#include "game/data/config/enum_names.h"

namespace game {
namespace detail {
namespace {

using Json = nlohmann::json;

// Words a value's type for "expected ..., found ..." messages. The parser keeps non-negative and
// negative integers as two types, which read the same to whoever edits the file.
std::string Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a fractional number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

// Carries what the recursive readers share. The error list and the sources are held by reference,
// so both must outlive the context.
class ReadContext {
 public:
  ReadContext(std::filesystem::path folder, std::vector<ConfigError>& errors,
              ConfigSources& sources)
      : folder_(std::move(folder)), errors_(errors), sources_(sources) {}

  // Keyed by the current file, so this must run while that is still the referring file, before a
  // FileScope switches to the target.
  void AddSource(const std::string& path, const std::string& target) {
    sources_.Add(file_, path, target);
  }

  void Error(const std::string& path, std::string rule) {
    errors_.push_back({file_, path, std::move(rule)});
  }

  void TypeError(const std::string& path, const char* expected, const Json& found) {
    Error(path, fmt::format("expected {}, found {}", expected, Describe(found)));
  }

  // Parses a file relative to the folder; reports a missing or malformed file against the
  // file that refers to it (`fromPath` in the current file), or against itself.
  std::optional<Json> ReadFile(const std::string& relative, const std::string& fromPath) {
    std::ifstream in(folder_ / relative, std::ios::binary);
    if (!in) {
      // No current file means a root file is being opened: nothing refers to it, so the missing
      // file itself is named.
      if (file_.empty()) {
        errors_.push_back({relative, "", "file not found"});
      } else {
        Error(fromPath, fmt::format("refers to {}, which does not exist", relative));
      }
      return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad text gives a discarded value, which is turned into an ordinary
    // error here so that the remaining files are still read.
    Json parsed = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
      errors_.push_back({relative, "", "not valid JSON"});
      return std::nullopt;
    }
    return parsed;
  }

  // Makes `relative` the file that errors name until the scope ends.
  class FileScope {
   public:
    // The old name is kept and put back by the destructor, so scopes nest: a level file that
    // refers to a wave file is current again once the wave is read, on early returns too.
    FileScope(ReadContext& context, std::string relative)
        : context_(context), previous_(std::exchange(context.file_, std::move(relative))) {}
    ~FileScope() { context_.file_ = std::move(previous_); }
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

   private:
    ReadContext& context_;
    std::string previous_;
  };

 private:
  std::filesystem::path folder_;
  std::vector<ConfigError>& errors_;
  ConfigSources& sources_;
  // The file that errors and sources are filed under, relative to the folder; empty outside any
  // FileScope.
  std::string file_;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

class ObjectReader;

// Holds for types that have a VisitFields overload. ReadValue asserts it in its last branch, so an
// unsupported field type stops the build with a clear message.
template <class T>
concept Record = requires(ObjectReader& reader, T& record) {
  VisitFields(reader, record);
};

// Declared ahead because ObjectReader calls these two, and they in turn build an ObjectReader for
// nested records.
template <class T>
void ReadValue(ReadContext& context, const Json& json, const std::string& path, T& out);
template <class T>
void ReadReferable(ReadContext& context, const Json& json, const std::string& path, T& out,
                   std::string_view folder);

// Reads the fields of one JSON object; keys the record does not declare are errors, so a
// misspelt key never silently leaves a default in place.
class ObjectReader {
 public:
  ObjectReader(ReadContext& context, const Json& object, const std::string& path)
      : context_(context), object_(object), path_(path) {}

  // An absent key leaves the field untouched, which is how a record's default survives.
  template <class T>
  void operator()(std::string_view key, T& field) {
    if (const Json* value = Find(key)) ReadValue(context_, *value, Child(key), field);
  }

  template <class T>
  void operator()(std::string_view key, T& field, std::string_view folder) {
    if (const Json* value = Find(key)) ReadReferable(context_, *value, Child(key), field, folder);
  }

  // Call this only after all fields have been visited, since a key counts as known once Find has
  // been asked for it.
  void ReportUnknownKeys() const {
    for (const auto& [key, value] : object_.items()) {
      if (std::find(known_.begin(), known_.end(), key) == known_.end()) {
        context_.Error(Child(key), "unknown key");
      }
    }
  }

 private:
  const Json* Find(std::string_view key) {
    // Noted even when the object lacks the key. Only a view is stored, so the key's text must
    // outlive the reader.
    known_.push_back(key);
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  std::string Child(std::string_view key) const { return fmt::format("{}/{}", path_, key); }

  ReadContext& context_;
  const Json& object_;
  // A reference too: the path string passed to the constructor has to live as long as the reader.
  const std::string& path_;
  std::vector<std::string_view> known_;
};

template <class Visit>
void ReadObject(ReadContext& context, const Json& json, const std::string& path, Visit visit) {
  // A value of the wrong type gives one error and leaves the whole record as it was, without
  // visiting any field.
  if (!json.is_object()) {
    context.TypeError(path, "an object", json);
    return;
  }
  ObjectReader reader(context, json, path);
  visit(reader);
  reader.ReportUnknownKeys();
}

// A list longer than any real content is refused before anything is made for it.
bool WithinListBound(ReadContext& context, const Json& array, const std::string& path) {
  // Exactly 10000 entries pass and 10001 are refused. Callers test this before they size their
  // vector.
  if (array.size() <= kMaxListEntries) return true;
  context.Error(path, fmt::format("a list holds at most {} entries, this one {}", kMaxListEntries,
                                  array.size()));
  return false;
}

void ReadFloats(ReadContext& context, const Json& json, const std::string& path,
                std::initializer_list<float*> outs) {
  // The length must match exactly: two entries for a Vector3 give "expected an array of 3 numbers,
  // found 2 entries". The array test comes first because size() also answers for values that are
  // not arrays.
  if (!json.is_array() || json.size() != outs.size()) {
    context.Error(path, fmt::format("expected an array of {} numbers, found {}", outs.size(),
                                    json.is_array() ? fmt::format("{} entries", json.size())
                                                    : Describe(json)));
    return;
  }
  std::size_t i = 0;
  for (float* out : outs) {
    ReadValue(context, json[i], fmt::format("{}/{}", path, i), *out);
    ++i;
  }
}

// Picks the reading at compile time from the field's type. On a mismatch it reports and returns
// before writing a scalar, so the default stays.
template <class T>
void ReadValue(ReadContext& context, const Json& json, const std::string& path, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return context.TypeError(path, "a boolean", json);
    out = json.get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (!json.is_number_integer()) return context.TypeError(path, "an integer", json);
    // Compared in the type the parser stored, before any narrowing. 3000000000 is held unsigned
    // and exceeds 2147483647, so it is refused rather than wrapped to a negative number; negative
    // values take the signed branch.
    if (json.is_number_unsigned() ? json.get<std::uint64_t>() >
                                        static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                  : (json.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                     json.get<std::int64_t>() > std::numeric_limits<int>::max())) {
      return context.Error(path, "integer out of the 32-bit range");
    }
    out = json.get<int>();
  } else if constexpr (std::is_same_v<T, float>) {
    if (!json.is_number()) return context.TypeError(path, "a number", json);
    const double value = json.get<double>();
    // Tested after narrowing, because a number such as 1e39 is finite as a double but too large
    // for a float.
    if (!std::isfinite(static_cast<float>(value))) {
      return context.Error(path, "number out of the float range");
    }
    out = static_cast<float>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return context.TypeError(path, "a string", json);
    out = json.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!json.is_string()) return context.TypeError(path, "a name of a value", json);
    const std::string name = json.get<std::string>();
    const std::optional<T> value = EnumFromName<T>(name);
    if (!value) {
      return context.Error(path,
                           fmt::format("\"{}\" is not a {} value", name, EnumNames<T>::kTypeName));
    }
    out = *value;
  } else if constexpr (std::is_same_v<T, Vector2>) {
    ReadFloats(context, json, path, {&out.x, &out.y});
  } else if constexpr (std::is_same_v<T, Vector3>) {
    ReadFloats(context, json, path, {&out.x, &out.y, &out.z});
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    ReadFloats(context, json, path, {&out.x, &out.y, &out.z, &out.w});
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return context.TypeError(path, "an array", json);
    if (!WithinListBound(context, json, path)) return;
    // Replaces any default entries and fixes the length first, so an element that fails keeps its
    // default value and the later ones keep their index.
    out.assign(json.size(), typename T::value_type{});
    for (std::size_t i = 0; i < json.size(); ++i) {
      ReadValue(context, json[i], fmt::format("{}/{}", path, i), out[i]);
    }
  } else if constexpr (IsOptional<T>::value) {
    // An explicit null clears a default, while a missing key never gets here and keeps it. Any
    // other value fills the optional before reading, so it stays set even if the read fails.
    if (json.is_null()) {
      out.reset();
      return;
    }
    out.emplace();
    ReadValue(context, json, path, *out);
  } else {
    static_assert(Record<T>, "no JSON reading for this field type");
    ReadObject(context, json, path, [&out](ObjectReader& reader) { VisitFields(reader, out); });
  }
}

// A record that may be written in place or named by the id of a file in `folder`.
template <class T>
void ReadReferable(ReadContext& context, const Json& json, const std::string& path, T& out,
                   std::string_view folder) {
  // A list is resolved entry by entry with the same folder, so ids and records written in place
  // can be mixed in one array.
  if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return context.TypeError(path, "an array", json);
    if (!WithinListBound(context, json, path)) return;
    out.assign(json.size(), typename T::value_type{});
    for (std::size_t i = 0; i < json.size(); ++i) {
      ReadReferable(context, json[i], fmt::format("{}/{}", path, i), out[i], folder);
    }
  } else if (json.is_string()) {
    const std::string id = json.get<std::string>();
    // Tested before the id becomes part of a path: "../x" fails on its dots and slash, so no file
    // is opened for it.
    if (!IsConfigId(id)) {
      return context.Error(path,
                           fmt::format("\"{}\" is not a file id (letters, digits, _ and -)", id));
    }
    const std::string relative = fmt::format("{}/{}.json", folder, id);
    const std::optional<Json> file = context.ReadFile(relative, path);
    if (!file) return;
    // Must come before the scope below, while the current file is still the one that holds the id.
    context.AddSource(path, relative);
    ReadContext::FileScope scope(context, relative);
    // Paths restart at the top of the new file, so an error reads "/waves/0" in the level's own
    // file. ReadValue is used here, so a file holding just another id is a type error and not a
    // further hop; fields inside the record may still refer on.
    ReadValue(context, *file, "", out);
  } else {
    ReadValue(context, json, path, out);
  }
}

// Reads one root file into a record through `visit`.
template <class Visit>
void ReadRootFile(ReadContext& context, const std::string& relative, Visit visit) {
  const std::optional<Json> file = context.ReadFile(relative, "");
  if (!file) return;
  ReadContext::FileScope scope(context, relative);
  ReadObject(context, *file, "", visit);
}

// Maps each root name to its file: "levels" is read from levels.json. A root that fails to load
// does not keep the next ones from being read.
class RootReader {
 public:
  explicit RootReader(ReadContext& context) : context_(context) {}

  template <class T>
  void operator()(std::string_view name, T& root) {
    ReadRootFile(context_, fmt::format("{}.json", name),
                 [&root](ObjectReader& reader) { VisitFields(reader, root); });
  }

 private:
  ReadContext& context_;
};

}  // namespace
}  // namespace detail

// The empty test is needed because all_of is true for an empty range. The ranges are spelled out
// so that the answer does not depend on the locale.
bool IsConfigId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

// Does not check the id; LoadMapFile also uses it to name the file in the error for a refused id.
std::string MapFileName(std::string_view id) {
  return fmt::format("{}/{}.json", kMapsFolder, id);
}

MapFileResult LoadMapFile(const std::filesystem::path& folder, std::string_view id) {
  MapFileResult result;
  if (!IsConfigId(id)) {
    result.errors.push_back({MapFileName(id), "", "not a map id (letters, digits, _ and - only)"});
    return result;
  }
  // The context needs somewhere to record references, but MapFileResult has no place for them, so
  // these are dropped on return.
  ConfigSources sources;
  detail::ReadContext context(folder, result.errors, sources);
  const std::string relative = MapFileName(id);
  const std::optional<nlohmann::json> file = context.ReadFile(relative, "");
  if (!file) return result;
  detail::ReadContext::FileScope scope(context, relative);
  detail::ReadValue(context, *file, "", result.map);
  return result;
}

ConfigLoadResult LoadConfigFolder(const std::filesystem::path& folder) {
  ConfigLoadResult result;
  detail::ReadContext context(folder, result.errors, result.sources);
  detail::RootReader roots(context);
  detail::VisitRootFiles(roots, result.config);
  // The data store's own fields go straight into the configuration object, beside the roots read
  // above, so they need their own visitor instead of RootReader.
  detail::ReadRootFile(context, kDataStoreFile, [&result](detail::ObjectReader& reader) {
    detail::VisitDataStoreFields(reader, result.config);
  });
  return result;
}

}  // namespace game
