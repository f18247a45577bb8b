/*
 * Converts a saved stage to JSON and back. Writing uses ordered_json, which keeps members in the
 * order they are added; reading looks members up by name, so their order does not matter there.
 * Read and ReadList skip absent members and throw on values of the wrong kind. A throw can leave
 * the record partly filled, so a caller should use the result only when the whole read succeeded.
 */
#include "puzzle/save/QXStageSaveData.h"

#include <string_view>
#include <type_traits>

namespace {

// Whole numbers only: converting a huge or fractional float would not be a
// number the game wrote.
template <typename T> void Read(const nlohmann::json& json, std::string_view name, T& value) {
    // Both helpers expect an object here; on any other kind of value find reports nothing found,
    // which would pass for an absent member. That is why the callers check is_object first.
    const auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    // Booleans skip this check because is_number_integer is false for them; get_to itself throws
    // when the value is not true or false. For numbers, 3 passes, while 3.0 is parsed as a float
    // and throws.
    if constexpr (!std::is_same_v<T, bool>) {
        if (!found->is_number_integer()) {
            throw nlohmann::json::type_error::create(302, "a saved number is not a whole number", &*found);
        }
    }
    found->get_to(value);
}

template <typename T, typename Fill>
void ReadList(const nlohmann::json& json, std::string_view name, std::vector<T>& list, Fill fill) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    // Emptied only once the member is found, so an absent list keeps its old elements and a
    // present one replaces them instead of adding to them.
    list.clear();
    // get_ref reads the array without copying it and throws when the member is not an array.
    for (const nlohmann::json& element : found->get_ref<const nlohmann::json::array_t&>()) {
        if (!element.is_object()) {
            throw nlohmann::json::type_error::create(302, "a list element is not an object", &element);
        }
        // The new element starts with its default values, so {"X": 3} in the cell list gives X 3,
        // Y 0 and IsHint false. The reference is used only within this call, because the next
        // emplace_back may move the elements.
        fill(element, list.emplace_back());
    }
}

} // namespace

// The members left out here are still written by the next save: a TotalMoveCount of 12 is stored
// as 12 in the cleared record.
void QXStageSaveData::Clear() {
    IsBanner = false;
    StageMapUID = 0;
    InitBoardCrc = 0;
    ScreenWidth = 0;
    ScreenHeight = 0;
    BoardSizeX = 0;
    BoardSizeY = 0;
    SnapSize = 0;
    SnapCountSpace = 0;
    SnapCountBoard = 0;
    SpaceSizeX = 0;
    SpaceSizeY = 0;
    PlayingTime = 0;
    SaveBlockDataList.clear();
    SaveCellDataList.clear();
    SaveCommandDataList.clear();
}

// The names must match those in from_json exactly. A name changed on one side only raises no
// error, since reading would take the member for absent and keep the default.
void to_json(nlohmann::ordered_json& json, const QXStageSaveData& r) {
    json = nlohmann::ordered_json::object();
    json["IsBanner"] = r.IsBanner;
    json["StageMapUID"] = r.StageMapUID;
    json["InitBoardCrc"] = r.InitBoardCrc;
    json["ScreenWidth"] = r.ScreenWidth;
    json["ScreenHeight"] = r.ScreenHeight;
    json["BoardSizeX"] = r.BoardSizeX;
    json["BoardSizeY"] = r.BoardSizeY;
    json["SnapSize"] = r.SnapSize;
    json["SnapCountSpace"] = r.SnapCountSpace;
    json["SnapCountBoard"] = r.SnapCountBoard;
    json["SpaceSizeX"] = r.SpaceSizeX;
    json["SpaceSizeY"] = r.SpaceSizeY;
    json["PlayingTime"] = r.PlayingTime;
    json["TotalMoveCount"] = r.TotalMoveCount;
    json["TotalRotateCount"] = r.TotalRotateCount;
    json["UseHintCount"] = r.UseHintCount;
    json["FirstExactlyMatchBlockID"] = r.FirstExactlyMatchBlockID;
    json["InitRandomSeed"] = r.InitRandomSeed;
    // ordered_json stores its members in a vector, so adding another member to json can invalidate
    // this reference. Each list is therefore filled completely before the next one is added.
    nlohmann::ordered_json& blocks = json["SaveBlockDataList"] = nlohmann::ordered_json::array();
    for (const QXStageSaveBlockData& b : r.SaveBlockDataList) {
        // An explicit empty object is added, so each element is an object, as ReadList demands.
        // The reference is valid until the next element is appended.
        nlohmann::ordered_json& e = blocks.emplace_back(nlohmann::ordered_json::object());
        e["BlockID"] = b.BlockID;
        e["X"] = b.X;
        e["Y"] = b.Y;
        e["CellRegionType"] = b.CellRegionType;
        e["BlockRotateType"] = b.BlockRotateType;
        e["MoveCount"] = b.MoveCount;
        e["RotateCount"] = b.RotateCount;
    }
    nlohmann::ordered_json& cells = json["SaveCellDataList"] = nlohmann::ordered_json::array();
    for (const QXStageSaveCellData& c : r.SaveCellDataList) {
        nlohmann::ordered_json& e = cells.emplace_back(nlohmann::ordered_json::object());
        e["X"] = c.X;
        e["Y"] = c.Y;
        e["IsHint"] = c.IsHint;
    }
    nlohmann::ordered_json& commands = json["SaveCommandDataList"] = nlohmann::ordered_json::array();
    for (const QXStageSaveCommandData& c : r.SaveCommandDataList) {
        nlohmann::ordered_json& e = commands.emplace_back(nlohmann::ordered_json::object());
        e["CommandType"] = c.CommandType;
        e["Value1"] = c.Value1;
        e["Value2"] = c.Value2;
        e["Value3"] = c.Value3;
        e["Value4"] = c.Value4;
        e["Value5"] = c.Value5;
        e["Value6"] = c.Value6;
    }
}

// Members are assigned one after another, straight into r. If UseHintCount were a string, the
// members read before it would already hold the new values when the exception leaves.
void from_json(const nlohmann::json& json, QXStageSaveData& r) {
    if (!json.is_object()) {
        throw nlohmann::json::type_error::create(302, "a saved stage is not an object", &json);
    }
    Read(json, "IsBanner", r.IsBanner);
    Read(json, "StageMapUID", r.StageMapUID);
    Read(json, "InitBoardCrc", r.InitBoardCrc);
    Read(json, "ScreenWidth", r.ScreenWidth);
    Read(json, "ScreenHeight", r.ScreenHeight);
    Read(json, "BoardSizeX", r.BoardSizeX);
    Read(json, "BoardSizeY", r.BoardSizeY);
    Read(json, "SnapSize", r.SnapSize);
    Read(json, "SnapCountSpace", r.SnapCountSpace);
    Read(json, "SnapCountBoard", r.SnapCountBoard);
    Read(json, "SpaceSizeX", r.SpaceSizeX);
    Read(json, "SpaceSizeY", r.SpaceSizeY);
    Read(json, "PlayingTime", r.PlayingTime);
    Read(json, "TotalMoveCount", r.TotalMoveCount);
    Read(json, "TotalRotateCount", r.TotalRotateCount);
    Read(json, "UseHintCount", r.UseHintCount);
    Read(json, "FirstExactlyMatchBlockID", r.FirstExactlyMatchBlockID);
    Read(json, "InitRandomSeed", r.InitRandomSeed);
    // ReadList checks that an element is an object before the lambda sees it, so the lambdas only
    // name the members.
    ReadList(json, "SaveBlockDataList", r.SaveBlockDataList,
             [](const nlohmann::json& e, QXStageSaveBlockData& b) {
                 Read(e, "BlockID", b.BlockID);
                 Read(e, "X", b.X);
                 Read(e, "Y", b.Y);
                 Read(e, "CellRegionType", b.CellRegionType);
                 Read(e, "BlockRotateType", b.BlockRotateType);
                 Read(e, "MoveCount", b.MoveCount);
                 Read(e, "RotateCount", b.RotateCount);
             });
    ReadList(json, "SaveCellDataList", r.SaveCellDataList,
             [](const nlohmann::json& e, QXStageSaveCellData& c) {
                 Read(e, "X", c.X);
                 Read(e, "Y", c.Y);
                 Read(e, "IsHint", c.IsHint);
             });
    // The elements keep their order in the array, which matters because the commands are replayed.
    ReadList(json, "SaveCommandDataList", r.SaveCommandDataList,
             [](const nlohmann::json& e, QXStageSaveCommandData& c) {
                 Read(e, "CommandType", c.CommandType);
                 Read(e, "Value1", c.Value1);
                 Read(e, "Value2", c.Value2);
                 Read(e, "Value3", c.Value3);
                 Read(e, "Value4", c.Value4);
                 Read(e, "Value5", c.Value5);
                 Read(e, "Value6", c.Value6);
             });
}
