#pragma once

// Dialog template and controls of the overlay window.
#define IDD_ORVASK_U_DIALOG 102
#define IDC_ACTION_TABLE 1000
#define IDC_UPPER_DAMAGE_TABLE 1001
#define IDC_LOWER_DAMAGE_TABLE 1002
#define IDC_ATTACK_LABEL 1003
#define IDC_GUARD_LABEL 1004
