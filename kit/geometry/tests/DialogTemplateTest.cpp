#include "DialogTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Writes a template the way the resource compiler lays it out.
class CTemplateBytes
{
public:
    CTemplateBytes& Word(uint32_t v) { return Put(v, 2); }
    CTemplateBytes& Dword(uint32_t v) { return Put(v, 4); }
    CTemplateBytes& Text(const std::u16string& text)
    {
        for (char16_t ch : text)
            Word(ch);
        return Word(0);
    }
    CTemplateBytes& Align()
    {
        while (m_Bytes.size() % 4)
            m_Bytes.push_back(0);
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

private:
    CTemplateBytes& Put(uint32_t v, int nBytes)
    {
        for (int i = 0; i < nBytes; ++i)
            m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> m_Bytes;
};

constexpr uint32_t kSetFont = 0x40;
constexpr uint32_t kPopup = 0x80000000;

// A captioned dialog of 138 x 71 units in 8-point type: a combo box (class by
// ordinal) at 7,7 and a list view (class by name, with creation data) at -2,44.
CTemplateBytes TwoControlDialog()
{
    CTemplateBytes t;
    t.Word(1).Word(0xFFFF).Dword(0).Dword(0x100).Dword(kPopup | kSetFont).Word(2);
    t.Word(0).Word(0).Word(138).Word(71);
    t.Word(0).Word(0).Text(u"Map");  // no menu, the dialog class, a caption
    t.Word(8).Word(400).Word(0x0100).Text(u"MS Shell Dlg");
    t.Align().Dword(0).Dword(0).Dword(0x50010003).Word(7).Word(7).Word(61).Word(26).Dword(1006);
    t.Word(0xFFFF).Word(0x0085).Word(0).Word(0);
    t.Align().Dword(0).Dword(0x200).Dword(0x50010001).Word(static_cast<uint16_t>(-2)).Word(44).Word(74).Word(64);
    t.Dword(1005).Text(u"SysListView32").Text(u"").Word(4).Word(0xAB).Word(0xCD);
    return t;
}
}  // namespace

TEST(DialogTemplate, ReadsTheDialogAndEveryControl)
{
    const std::vector<uint8_t> bytes = TwoControlDialog().Bytes();
    DialogTemplate tmpl;
    ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), tmpl));
    EXPECT_EQ(tmpl.style, kPopup | kSetFont);
    EXPECT_EQ(tmpl.exStyle, 0x100u);
    EXPECT_EQ(tmpl.cx, 138);
    EXPECT_EQ(tmpl.cy, 71);
    EXPECT_EQ(tmpl.pointSize, 8);
    ASSERT_EQ(tmpl.items.size(), 2u);
    EXPECT_EQ(tmpl.items[0].id, 1006u);
    EXPECT_EQ(tmpl.items[0].x, 7);
    EXPECT_EQ(tmpl.items[0].cy, 26);
    EXPECT_EQ(tmpl.items[1].id, 1005u);
    EXPECT_EQ(tmpl.items[1].x, -2);  // signed
    EXPECT_EQ(tmpl.items[1].cx, 74);
}

TEST(DialogTemplate, WithoutAFontThereIsNoPointSize)
{
    CTemplateBytes t;
    t.Word(1).Word(0xFFFF).Dword(0).Dword(0).Dword(kPopup).Word(0).Word(0).Word(0).Word(40).Word(20);
    t.Word(0xFFFF).Word(3).Word(0).Word(0);  // a menu by ordinal
    DialogTemplate tmpl;
    ASSERT_TRUE(ParseDialogTemplate(t.Bytes().data(), t.Bytes().size(), tmpl));
    EXPECT_EQ(tmpl.pointSize, 0);
    EXPECT_TRUE(tmpl.items.empty());
}

TEST(DialogTemplate, RefusesWhatIsNotAWholeExtendedTemplate)
{
    const std::vector<uint8_t> bytes = TwoControlDialog().Bytes();
    // Cut anywhere: refused, with no read past the cut.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        DialogTemplate tmpl;
        tmpl.cx = 99;
        EXPECT_FALSE(ParseDialogTemplate(cut.data(), cut.size(), tmpl)) << n << " bytes";
        EXPECT_EQ(tmpl.cx, 99) << "changed by a refused template";
    }
    std::vector<uint8_t> plain = bytes;
    plain[2] = plain[3] = 0;  // no extended signature: the older layout
    DialogTemplate tmpl;
    EXPECT_FALSE(ParseDialogTemplate(plain.data(), plain.size(), tmpl));
    EXPECT_FALSE(ParseDialogTemplate(nullptr, 100, tmpl));
    std::vector<uint8_t> crowded = bytes;
    crowded[16] = crowded[17] = 0xFF;  // 65535 controls
    EXPECT_FALSE(ParseDialogTemplate(crowded.data(), crowded.size(), tmpl));
}
