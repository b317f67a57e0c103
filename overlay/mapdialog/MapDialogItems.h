// The map dialog's six choice boxes without their windows: the fixed item
// texts, and the mapping between MapInfo values and box item indices in both
// directions. CMapDialog fills its boxes, preselects from SelectionFromMapInfo
// and hands the chosen indices to MapInfoFromSelection on OK.
#pragma once

#include "MapInfo.h"

// Item counts, placeholder (item 0) included.
constexpr int MapUserItemCount = 27;       // placeholder, 26 genma-users
constexpr int MapRankItemCount = 51;       // placeholder, "1".."50"
constexpr int MapBrightnessItemCount = 5;  // placeholder, four kinds
constexpr int MapStartHourItemCount = 25;  // placeholder, "0".."23"

extern const wchar_t* const MapDialogCaption;
extern const wchar_t* const MapDialogUnselectedMessage;
extern const wchar_t* const MapRedUserPlaceholder;
extern const wchar_t* const MapBlueUserPlaceholder;
extern const wchar_t* const MapRankPlaceholder;
extern const wchar_t* const MapStartHourPlaceholder;
extern const wchar_t* const MapBrightnessItems[MapBrightnessItemCount];

// Selected item index of each box; MapNoSelection when a box has none.
constexpr int MapNoSelection = -1;

struct MapDialogSelection {
    int redUser;
    int blueUser;
    int redRank;
    int blueRank;
    int brightness;
    int startHour;
};

// Items to preselect when the dialog opens. A redUser of -1 (never read from
// the game) leaves every box on its placeholder; otherwise a value whose item
// lies outside its box gives MapNoSelection. The start hour is
// trunc((startTime - B) / 3600) + 1, B the local 2000-01-01 00:00:00.
MapDialogSelection SelectionFromMapInfo(const MapInfo& info);

// True when every box has a real item chosen (neither placeholder nor none).
bool IsSelectionComplete(const MapDialogSelection& selection);

// The values chosen on OK; the start time is local 2000-01-01 at hour item - 1.
// The genma-users' stats read from the game no longer count.
// False, with info untouched, when the selection is incomplete or the local
// time cannot be converted; the dialog then stays open.
bool MapInfoFromSelection(const MapDialogSelection& selection, MapInfo& info);
