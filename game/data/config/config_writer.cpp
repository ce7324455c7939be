#include "game/data/config/config_writer.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <type_traits>
#include <vector>

#include "game/data/config/config_fields.h"
#include "game/data/config/config_loader.h"
#include "game/data/config/enum_names.h"

namespace game {
namespace detail {
namespace {

using OrderedJson = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
OrderedJson WriteValue(T& value);

class ObjectWriter {
 public:
  template <class T>
  void operator()(std::string_view key, T& field) {
    if constexpr (IsOptional<T>::value) {
      if (!field) return;  // absent and null read the same
    } else if constexpr (std::is_enum_v<T>) {
      // Only TypeUpgrade's zero default has no name; leaving the key out reads it back.
      if (EnumName(field).empty()) return;
    }
    object_[std::string(key)] = WriteValue(field);
  }
  template <class T>
  void operator()(std::string_view key, T& field, std::string_view) {
    (*this)(key, field);
  }

  OrderedJson Take() { return std::move(object_); }

 private:
  OrderedJson object_ = OrderedJson::object();
};

// JSON numbers are doubles: a float widened as it is prints as 0.707099974155426. The double
// nearest to the float's shortest text prints as that text and narrows back to the same float,
// so files stay readable and read back unchanged.
double Widen(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  double wide = value;
  if (error == std::errc()) std::from_chars(text, end, wide);
  return wide;
}

template <class T>
OrderedJson WriteValue(T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return Widen(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                       std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return std::string(EnumName(value));
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return OrderedJson::array({Widen(value.x), Widen(value.y)});
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return OrderedJson::array({Widen(value.x), Widen(value.y), Widen(value.z)});
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    return OrderedJson::array({Widen(value.x), Widen(value.y), Widen(value.z), Widen(value.w)});
  } else if constexpr (IsVector<T>::value) {
    OrderedJson array = OrderedJson::array();
    for (auto& element : value)
      array.push_back(WriteValue(element));
    return array;
  } else if constexpr (IsOptional<T>::value) {
    return value ? WriteValue(*value) : OrderedJson();
  } else {
    ObjectWriter writer;
    VisitFields(writer, value);
    return writer.Take();
  }
}

class RootWriter {
 public:
  explicit RootWriter(std::map<std::string, OrderedJson>& files) : files_(files) {}

  template <class T>
  void operator()(std::string_view name, T& root) {
    files_[fmt::format("{}.json", name)] = WriteValue(root);
  }

 private:
  std::map<std::string, OrderedJson>& files_;
};

}  // namespace
}  // namespace detail

std::map<std::string, nlohmann::ordered_json> WriteConfigFiles(const GameConfig& config) {
  // The field lists take mutable records, so walk a copy.
  GameConfig copy = config;
  std::map<std::string, nlohmann::ordered_json> files;
  detail::RootWriter roots(files);
  detail::VisitRootFiles(roots, copy);
  detail::ObjectWriter dataStore;
  detail::VisitDataStoreFields(dataStore, copy);
  files[kDataStoreFile] = dataStore.Take();
  return files;
}

nlohmann::ordered_json WriteMapRecord(const MapData& map) {
  MapData copy = map;
  return detail::WriteValue(copy);
}

std::string MapFileText(const MapData& map) {
  return WriteMapRecord(map).dump(2) + '\n';
}

bool WriteConfigFolder(const GameConfig& config, const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  for (const auto& [name, json] : WriteConfigFiles(config)) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';  // the same text as MapFileText
    if (!out) return false;
  }
  return true;
}

}  // namespace game
