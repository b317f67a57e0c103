#include "MapDialogItems.h"

#include "LocalTime.h"

#include <cstdint>

const wchar_t* const MapDialogCaption = L"Map＆幻魔使い情報入力";
const wchar_t* const MapDialogUnselectedMessage = L"未選択の項目があります";
const wchar_t* const MapRedUserPlaceholder = L"-紅組-";
const wchar_t* const MapBlueUserPlaceholder = L"-蒼組-";
const wchar_t* const MapRankPlaceholder = L"-段-";
const wchar_t* const MapStartHourPlaceholder = L"-開始時間-";
const wchar_t* const MapBrightnessItems[MapBrightnessItemCount] = {
    L"-明るさ-", L"変動", L"常に明るい", L"常に薄明", L"常に暗い",
};

static bool StartOfDay2000(int nHour, std::int64_t& nTime)
{
    return LocalToCalendar(2000, 1, 1, nHour, 0, 0, nTime);
}

// A box given an index outside its list ends up with no selection.
static int ItemOrNone(std::int64_t nItem, int nCount)
{
    return nItem >= 0 && nItem < nCount ? static_cast<int>(nItem) : MapNoSelection;
}

static int StartHourItem(std::int64_t nStart)
{
    std::int64_t nBase = 0;
    std::int64_t nOffset = 0;
    if (!StartOfDay2000(0, nBase) || __builtin_sub_overflow(nStart, nBase, &nOffset))
        return MapNoSelection;
    return ItemOrNone(nOffset / 3600 + 1, MapStartHourItemCount);  // truncates toward zero
}

MapDialogSelection SelectionFromMapInfo(const MapInfo& info)
{
    if (info.redUser == -1)
        return {0, 0, 0, 0, 0, 0};
    return {
        ItemOrNone(std::int64_t{info.redUser} + 1, MapUserItemCount),
        ItemOrNone(std::int64_t{info.blueUser} + 1, MapUserItemCount),
        ItemOrNone(info.redRank, MapRankItemCount),
        ItemOrNone(info.blueRank, MapRankItemCount),
        ItemOrNone(std::int64_t{info.brightnessKind} + 1, MapBrightnessItemCount),
        StartHourItem(info.startTime),
    };
}

static bool IsChosen(int nItem, int nCount)
{
    return nItem > 0 && nItem < nCount;
}

bool IsSelectionComplete(const MapDialogSelection& s)
{
    return IsChosen(s.redUser, MapUserItemCount) && IsChosen(s.redRank, MapRankItemCount) &&
           IsChosen(s.blueUser, MapUserItemCount) && IsChosen(s.blueRank, MapRankItemCount) &&
           IsChosen(s.brightness, MapBrightnessItemCount) && IsChosen(s.startHour, MapStartHourItemCount);
}

bool MapInfoFromSelection(const MapDialogSelection& s, MapInfo& info)
{
    std::int64_t nStart = 0;
    if (!IsSelectionComplete(s) || !StartOfDay2000(s.startHour - 1, nStart))
        return false;
    info.redUser = s.redUser - 1;
    info.blueUser = s.blueUser - 1;
    info.redRank = s.redRank;
    info.blueRank = s.blueRank;
    info.brightnessKind = s.brightness - 1;
    info.startTime = nStart;
    // Hand-entered ranks are calculated with their table rows, not with stats
    // the game gave for whoever held the map before.
    info.redStatsFromGame = false;
    info.blueStatsFromGame = false;
    return true;
}
