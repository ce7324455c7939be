/*
 * Turns save records into text and back, and lets a damaged file lose single fields rather than
 * the whole record. On reading, ParseSaveText yields the JSON and a JsonFieldReader looks up one
 * key at a time, checks its type and range, and assigns the field when the value fits. Failures
 * pass through Reject or RejectElements, which add to the FieldErrors shared by nested readers, or
 * write to the log when there is none. An absent key is no failure and leaves no trace.
 */
#include "game/data/save/json_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace game {

std::string ToSaveText(const SaveJson& json) {
  constexpr int kIndent = 4;
  return json.dump(kIndent, ' ', false, SaveJson::error_handler_t::replace);
}

std::optional<SaveJson> ParseSaveText(std::string_view text) {
  SaveJson json = SaveJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

// Repeats of a name are merged into its first entry, so names stay distinct and Describe lists
// them in the order they first failed.
void FieldErrors::Add(std::string_view field, std::size_t count) {
  for (auto& [name, times] : fields_) {
    if (name == field) {
      times += count;
      return;
    }
  }
  fields_.emplace_back(std::string(field), count);
}

bool FieldErrors::Contains(std::string_view field) const {
  return std::ranges::any_of(fields_, [field](const auto& entry) { return entry.first == field; });
}

std::string FieldErrors::Describe() const {
  std::string text;
  for (const auto& [name, times] : fields_) {
    if (!text.empty()) text += ", ";
    text += name;
    if (times > 1) text += fmt::format(" ({})", times);
  }
  return text;
}

namespace detail {

SaveJson FloatToJson(float value) {
  if (!std::isfinite(value)) return 0.0;  // JSON has no infinities; never written by the game
  char text[32];
  // Without a precision, to_chars gives the shortest text that parses back to the same float.
  // Parsing that text as a double makes the dump print the short form: 1.1f becomes "1.1" and then
  // the double 1.1, where plain widening would give about 1.10000002.
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0.0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

SaveJson Vec2ToJson(engine::Vec2 value) {
  SaveJson object = SaveJson::object();
  object["x"] = FloatToJson(value.x);
  object["y"] = FloatToJson(value.y);
  return object;
}

// The reader keeps a pointer to `object`, not a copy, so the JSON must outlive it. For a
// non-object the pointer is null, which makes Find report each key as absent.
JsonFieldReader::JsonFieldReader(const SaveJson& object, std::string_view recordName,
                                 FieldErrors* errors)
    : object_(object.is_object() ? &object : nullptr), recordName_(recordName), errors_(errors) {}

std::optional<std::int64_t> JsonFieldReader::Integer(const SaveJson& value) {
  // Tested first because the library's is_number_integer is also true for unsigned numbers, and
  // converting one above the int64 maximum would change its value. So 9223372036854775808 is
  // refused instead of turning negative. Numbers stored as floating point, even 5.0, fall through
  // to nothing.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

const SaveJson* JsonFieldReader::Find(std::string_view key) const {
  if (object_ == nullptr) return nullptr;
  const auto it = object_->find(key);
  if (it == object_->end()) return nullptr;
  // Counted before the caller checks the type, so a key with an unusable value still shows that
  // the file holds this record.
  ++keysFound_;
  return &*it;
}

std::string JsonFieldReader::ElementName(std::string_view key) const {
  return fmt::format("{}.{}[]", recordName_, key);
}

// A wrong type is reported here, so callers just return on null and leave their field as it was.
const SaveJson* JsonFieldReader::FindArray(std::string_view key) const {
  const SaveJson* value = Find(key);
  if (value == nullptr) return nullptr;
  if (!value->is_array()) {
    Reject(key, "an array");
    return nullptr;
  }
  return value;
}

void JsonFieldReader::Reject(std::string_view key, std::string_view expected) const {
  // `expected` appears in the log text alone; the collected report keeps the bare field path.
  if (errors_ != nullptr) {
    errors_->Add(fmt::format("{}.{}", recordName_, key));
    return;
  }
  engine::Log::Warning("save file: {}.{} is not {}; it keeps its default", recordName_, key,
                       expected);
}

void JsonFieldReader::RejectElements(std::string_view key, std::size_t count) const {
  if (errors_ != nullptr) {
    errors_->Add(fmt::format("{}.{}", recordName_, key), count);
    return;
  }
  engine::Log::Warning("save file: {}.{} had {} unreadable element(s)", recordName_, key, count);
}

void JsonFieldReader::Read(std::string_view key, std::int64_t& field) const {
  if (const SaveJson* value = Find(key)) {
    if (const auto number = Integer(*value)) {
      field = *number;
    } else {
      Reject(key, "a 64-bit integer");
    }
  }
}

void JsonFieldReader::Read(std::string_view key, std::int32_t& field) const {
  if (const SaveJson* value = Find(key)) {
    const auto number = Integer(*value);
    // The range is checked on the 64-bit value before narrowing: 3000000000 is a valid integer but
    // exceeds 2147483647, so the field keeps its default.
    if (number && *number >= std::numeric_limits<std::int32_t>::min() &&
        *number <= std::numeric_limits<std::int32_t>::max()) {
      field = static_cast<std::int32_t>(*number);
    } else {
      Reject(key, "a 32-bit integer");
    }
  }
}

void JsonFieldReader::Read(std::string_view key, float& field) const {
  if (const SaveJson* value = Find(key)) {
    // NAN stands in for a value that is not a number, so the finite test below refuses both cases.
    // The limit test then refuses finite doubles such as 1e39, beyond the float maximum of about
    // 3.4e38.
    const double number = value->is_number() ? value->get<double>() : NAN;
    // Checked before the conversion: a double beyond the float range does not convert.
    if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max()) {
      field = static_cast<float>(number);
    } else {
      Reject(key, "a number");
    }
  }
}

void JsonFieldReader::Read(std::string_view key, bool& field) const {
  if (const SaveJson* value = Find(key)) {
    if (value->is_boolean()) {
      field = value->get<bool>();
    } else {
      Reject(key, "true or false");
    }
  }
}

void JsonFieldReader::Read(std::string_view key, std::string& field) const {
  if (const SaveJson* value = Find(key)) {
    if (value->is_string()) {
      field = value->get<std::string>();
    } else if (value->is_null()) {
      field.clear();  // an unset string may come back as null from other writers
    } else {
      Reject(key, "a string");
    }
  }
}

void JsonFieldReader::Read(std::string_view key, engine::Vec2& field) const {
  if (const SaveJson* value = Find(key)) {
    if (!value->is_object()) {
      Reject(key, "an object with x and y");
      return;
    }
    // The nested reader holds a view of this string, so it must stay alive until both reads are
    // done. Bad parts are reported as "Record.key.x", and each coordinate stands alone: an
    // unreadable y keeps its default while x is still taken.
    const std::string name = fmt::format("{}.{}", recordName_, key);
    const JsonFieldReader vector(*value, name, errors_);
    vector.Read("x", field.x);
    vector.Read("y", field.y);
  }
}

void JsonFieldReader::Read(std::string_view key, std::vector<std::int32_t>& field) const {
  const SaveJson* array = FindArray(key);
  if (array == nullptr) return;
  // Collected aside and moved in at the end, so the array replaces the constructor's entries
  // instead of being appended to them; an empty array empties the field. For example [3, "a", 2]
  // gives 3, 0, 2 with one bad element reported.
  std::vector<std::int32_t> values;
  std::size_t bad = 0;
  for (const SaveJson& element : *array) {
    const auto number = Integer(element);
    if (number && *number >= std::numeric_limits<std::int32_t>::min() &&
        *number <= std::numeric_limits<std::int32_t>::max()) {
      values.push_back(static_cast<std::int32_t>(*number));
    } else {
      values.push_back(0);
      ++bad;
    }
  }
  field = std::move(values);
  if (bad > 0) RejectElements(key, bad);
}

void JsonFieldReader::Read(std::string_view key, std::vector<bool>& field) const {
  const SaveJson* array = FindArray(key);
  if (array == nullptr) return;
  std::vector<bool> values;
  std::size_t bad = 0;
  for (const SaveJson& element : *array) {
    // No conversion is made from other types: a number 1 reads as false and counts as bad.
    values.push_back(element.is_boolean() && element.get<bool>());
    if (!element.is_boolean()) ++bad;
  }
  field = std::move(values);
  if (bad > 0) RejectElements(key, bad);
}

void JsonFieldReader::Read(std::string_view key, std::vector<std::string>& field) const {
  const SaveJson* array = FindArray(key);
  if (array == nullptr) return;
  std::vector<std::string> values;
  std::size_t dropped = 0;
  for (const SaveJson& element : *array) {
    if (element.is_string()) {
      values.push_back(element.get<std::string>());
    } else {
      // Later texts move up, so ["a", 5, "b"] becomes "a", "b" with one element reported.
      ++dropped;
    }
  }
  field = std::move(values);
  if (dropped > 0) RejectElements(key, dropped);
}

}  // namespace detail
}  // namespace game
