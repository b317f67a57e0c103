#pragma once

// Dialog template and controls of the panel window.
#define IDD_ORVASK_UM_DIALOG 102
#define IDC_BRIGHTNESS 1000
#define IDC_ATTACK_RANK 1001
#define IDC_GUARD_RANK 1002
#define IDC_ATTACK_MODIFIER 1003
#define IDC_GUARD_MODIFIER 1004
#define IDC_GENMA_NAMES 1005
#define IDC_EXIT 1007
#define IDC_CHANGE_MAGIC 1008
#define IDC_SWAP_SIDES 1009
