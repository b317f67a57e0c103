#pragma once

#define IDD_KIT 100
#define IDC_GRID 1001
#define IDC_LABEL 1002
#define IDC_PLAIN 1003
#define IDC_COMBO 1004
#define IDC_COMBO_OFF 1005
#define IDC_COMBO_EDIT 1006
#define IDC_GRID_EDGE 1007
