#pragma once

// Which of the two cached sides an operation acts on. The attack side is shown
// in the left label and the action table, the guard side in the right label.
enum class Side { Attack, Guard };
