#include "game/data/config/config_writer.h"

#include <fmt/format.h>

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

template <class T>
OrderedJson WriteValue(T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return std::string(EnumName(value));
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return OrderedJson::array({value.x, value.y});
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return OrderedJson::array({value.x, value.y, value.z});
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    return OrderedJson::array({value.x, value.y, value.z, value.w});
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

bool WriteConfigFolder(const GameConfig& config, const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  for (const auto& [name, json] : WriteConfigFiles(config)) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    if (!out) return false;
  }
  return true;
}

}  // namespace game
