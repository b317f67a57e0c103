#pragma once

// Dialog template and choice boxes of the map dialog.
#define IDD_MAP_DIALOG 129
#define IDC_MAP_RED_USER 1001
#define IDC_MAP_BLUE_USER 1002
#define IDC_MAP_RED_RANK 1003
#define IDC_MAP_BLUE_RANK 1004
#define IDC_MAP_BRIGHTNESS 1005
#define IDC_MAP_START_HOUR 1006
