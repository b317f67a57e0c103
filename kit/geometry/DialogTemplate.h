// What a dialog's layout is made from, read out of its extended template
// resource (the layout the resource compiler writes for DIALOGEX): the
// dialog's style, size and font size and every control's place and size, in
// dialog units. Free of any window API; the bytes may come from anywhere, so
// every read is bounded and a short or odd template is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct DialogTemplateItem {
    uint32_t id;
    int x, y, cx, cy;  // dialog units
};

struct DialogTemplate {
    uint32_t style = 0;
    uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    int pointSize = 0;                 // 0 when the template names no font
    std::vector<DialogTemplateItem> items;
};

// False (and tmpl untouched) for anything but a whole extended template.
bool ParseDialogTemplate(const uint8_t* pData, std::size_t nSize, DialogTemplate& tmpl);
