#pragma once

// Microseconds from the performance counter, for intervals measured here.
double NowMicroseconds();
