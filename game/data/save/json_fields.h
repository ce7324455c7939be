#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "game/data/config/enum_names.h"

namespace game {

// Save files keep their keys in declaration order, so every record writes ordered JSON.
using SaveJson = nlohmann::ordered_json;

// The text of a save file before encryption: indented, keys in the record's order. Strings
// that are not valid UTF-8 (never written by the game) are replaced rather than refused.
std::string ToSaveText(const SaveJson& json);
// The JSON of a save file's text, or nothing when it is not JSON at all. Never throws.
std::optional<SaveJson> ParseSaveText(std::string_view text);

// The fields of one save file that could not be read (wrong type, out of range, not a declared
// value), by name and never by value: a file is outside input, and its values stay out of logs.
class FieldErrors {
 public:
  // `field` is a path of names such as "UserData.CoinCollect" or "UserData.KillEnemies[].count".
  void Add(std::string_view field, std::size_t count = 1);
  bool empty() const { return fields_.empty(); }
  bool Contains(std::string_view field) const;
  // "UserData.CoinCollect, UserData.starLevels (3)": each field once, with how often it failed.
  std::string Describe() const;

 private:
  // Field names come from the records' own keys, so this list stays short whatever the file.
  std::vector<std::pair<std::string, std::size_t>> fields_;
};

namespace detail {

// A float as the JSON number of its shortest round-trip text: 0.6f is written "0.6", not the
// 0.6000000238418579 that its exact double value would print.
SaveJson FloatToJson(float value);
SaveJson Vec2ToJson(engine::Vec2 value);
template <class E>
requires std::is_enum_v<E> SaveJson EnumToJson(E value) {
  return static_cast<std::int64_t>(value);
}
template <class E>
SaveJson EnumListToJson(const std::vector<E>& values) {
  SaveJson array = SaveJson::array();
  for (const E value : values)
    array.push_back(EnumToJson(value));
  return array;
}
template <class Record>
SaveJson RecordListToJson(const std::vector<Record>& records) {
  SaveJson array = SaveJson::array();
  for (const Record& record : records)
    array.push_back(record);
  return array;
}

// Reads the fields of one saved record from a JSON object. Save files are outside input: a
// missing key keeps the field's constructor value; a value of the wrong type, out of range or
// not a declared enumeration value also keeps it, and is reported by its field name to `errors`
// (logged when there is none). Nothing here throws.
class JsonFieldReader {
 public:
  // `recordName` names the record in reports; it must outlive the reader. A non-object reads
  // as an empty object.
  JsonFieldReader(const SaveJson& object, std::string_view recordName,
                  FieldErrors* errors = nullptr);

  // How many of the keys read so far the object held: 0 means it is not this record at all.
  std::size_t keysFound() const { return keysFound_; }

  void Read(std::string_view key, std::int64_t& field) const;
  void Read(std::string_view key, std::int32_t& field) const;
  void Read(std::string_view key, float& field) const;
  void Read(std::string_view key, bool& field) const;
  void Read(std::string_view key, std::string& field) const;
  void Read(std::string_view key, engine::Vec2& field) const;
  template <class E>
  requires std::is_enum_v<E>
  void Read(std::string_view key, E& field) const {
    if (const SaveJson* value = Find(key)) {
      if (const auto number = EnumNumber<E>(*value)) {
        field = static_cast<E>(*number);
      } else {
        Reject(key, "a value of the enumeration");
      }
    }
  }

  // Lists whose positions mean something (stars per level, one flag per chest): a bad
  // element reads as 0 or false in its place, so later entries keep their positions.
  void Read(std::string_view key, std::vector<std::int32_t>& field) const;
  void Read(std::string_view key, std::vector<bool>& field) const;
  // Lists of texts: an element that is not a text is dropped.
  void Read(std::string_view key, std::vector<std::string>& field) const;
  // Lists of kinds: a bad element is dropped.
  template <class E>
  requires std::is_enum_v<E>
  void Read(std::string_view key, std::vector<E>& field) const {
    const SaveJson* array = FindArray(key);
    if (array == nullptr) return;
    std::vector<E> values;
    std::size_t dropped = 0;
    for (const SaveJson& element : *array) {
      if (const auto number = EnumNumber<E>(element)) {
        values.push_back(static_cast<E>(*number));
      } else {
        ++dropped;
      }
    }
    field = std::move(values);
    if (dropped > 0) RejectElements(key, dropped);
  }
  // Lists of records: an element that is not an object is dropped; the fields of the others
  // are read by the element record's ReadFields, with the same tolerance and the same report.
  template <class Record>
  requires std::is_class_v<Record>
  void Read(std::string_view key, std::vector<Record>& field) const {
    const SaveJson* array = FindArray(key);
    if (array == nullptr) return;
    const std::string elementName = ElementName(key);
    std::vector<Record> records;
    std::size_t dropped = 0;
    for (const SaveJson& element : *array) {
      if (!element.is_object()) {
        ++dropped;
        continue;
      }
      Record record;
      ReadFields(JsonFieldReader(element, elementName, errors_), record);
      records.push_back(std::move(record));
    }
    field = std::move(records);
    if (dropped > 0) RejectElements(key, dropped);
  }

 private:
  template <class E>
  static std::optional<std::int64_t> EnumNumber(const SaveJson& value) {
    const auto number = Integer(value);
    if (!number || !IsEnumValue<E>(*number)) return std::nullopt;
    return number;
  }
  static std::optional<std::int64_t> Integer(const SaveJson& value);

  // The value under key, or null when the key is absent.
  const SaveJson* Find(std::string_view key) const;
  // "Record.key[]": the name of the elements of a list of records.
  std::string ElementName(std::string_view key) const;
  // The array under key; null (and logged unless absent) when it is not an array.
  const SaveJson* FindArray(std::string_view key) const;
  void Reject(std::string_view key, std::string_view expected) const;
  void RejectElements(std::string_view key, std::size_t count) const;

  const SaveJson* object_;
  std::string_view recordName_;
  FieldErrors* errors_;
  mutable std::size_t keysFound_ = 0;
};

}  // namespace detail

// What reading one save file's record found.
struct SaveReadReport {
  std::size_t recordKeys = 0;  // keys of the record that the file held; 0: not this record
  FieldErrors errors;          // fields that kept their defaults because they could not be read
};

// Reads a record from a save file's JSON object, field by field, reporting instead of logging.
// `recordName` names the record in the report.
template <class Record>
Record ReadSaveRecord(const SaveJson& json, std::string_view recordName, SaveReadReport& report) {
  Record record;
  const detail::JsonFieldReader reader(json, recordName, &report.errors);
  ReadFields(reader, record);
  report.recordKeys = reader.keysFound();
  return record;
}
}  // namespace game
