/*
 * Builds one JSON object for each event or notice and returns it as a line of text. Stamp opens
 * the object with three shared keys, the caller adds its own fields, and Finish serialises the
 * result. The ordered JSON type keeps keys as inserted, so the order of the assignments is the
 * order in the line.
 */
#include "platform/analytics/analytics_json.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json Stamp(std::int64_t utcTicks, std::string_view client, std::string_view type) {
  Json line;
  line["utcTicks"] = utcTicks;
  line["client"] = client;
  line["type"] = type;
  return line;
}

// The indent of -1 selects compact output, and line breaks within strings are escaped, so the
// newline added at the end is the only one.
std::string Finish(const Json& line) {
  // Invalid UTF-8 in a name must not lose the event: replace it rather than throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// std::visit picks the overload for the event's type; a type added to GameEvent does not compile
// until it has an overload here.
struct GameEventToJson {
  std::int64_t utcTicks;

  Json operator()(const ProgressionEvent& event) const {
    Json line = Stamp(utcTicks, "game", "progression");
    line["status"] = ProgressionStatusName(event.status);
    line["part1"] = event.part1;
    line["part2"] = event.part2;
    // This tests for presence, not value: a score of 0 is written, while a missing score leaves
    // the key out.
    if (event.score) line["score"] = *event.score;
    return line;
  }
  Json operator()(const DesignEvent& event) const {
    Json line = Stamp(utcTicks, "game", "design");
    line["eventId"] = event.eventId;
    if (event.value) line["value"] = *event.value;
    return line;
  }
  Json operator()(const BusinessEvent& event) const {
    Json line = Stamp(utcTicks, "game", "business");
    line["currency"] = event.currency;
    line["amount"] = event.amount;
    line["itemType"] = event.itemType;
    line["itemId"] = event.itemId;
    line["cartType"] = event.cartType;
    return line;
  }
  Json operator()(const AdEvent& event) const {
    Json line = Stamp(utcTicks, "game", "ad");
    line["action"] = AdActionName(event.action);
    line["adType"] = AdTypeName(event.adType);
    line["adNetwork"] = event.adNetwork;
    line["placement"] = event.placement;
    return line;
  }
};

}  // namespace

std::string GameEventLine(const GameEvent& event, std::int64_t utcTicks) {
  return Finish(std::visit(GameEventToJson{utcTicks}, event));
}

std::string AppEventLine(const AppEvent& event, std::int64_t utcTicks) {
  Json line = Stamp(utcTicks, "app", "event");
  line["name"] = event.name;
  // A list, not an object: the parameters keep their order and a repeated name survives.
  Json parameters = Json::array();
  for (const AppEventParameter& parameter : event.parameters) {
    Json entry;
    entry["name"] = parameter.name;
    // The generic lambda keeps the parameter's type: the integer 5 is written as 5, the string "5"
    // with its quotes.
    std::visit([&](const auto& value) { entry["value"] = value; }, parameter.value);
    parameters.push_back(std::move(entry));
  }
  line["parameters"] = std::move(parameters);
  return Finish(line);
}

std::string ClientNoticeLine(std::string_view client, std::string_view notice,
                             std::string_view status, std::int64_t utcTicks) {
  // The notice takes the "type" key, so client "app", notice "initialize" and an empty status give
  // only the three stamped keys.
  Json line = Stamp(utcTicks, client, notice);
  if (!status.empty()) line["status"] = status;
  return Finish(line);
}

}  // namespace platform
