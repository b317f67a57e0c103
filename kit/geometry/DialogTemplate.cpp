#include "DialogTemplate.h"

#include <utility>

namespace {
constexpr uint32_t kSetFont = 0x40;      // DS_SETFONT
constexpr uint32_t kShellFont = 0x48;    // DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS
constexpr std::size_t kMaxItems = 1024;  // far beyond any dialog

// Reads little-endian fields one after another; any read past the end fails
// the reader for good.
class CTemplateReader
{
public:
    CTemplateReader(const uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(pData ? nSize : 0) {}

    bool Ok() const { return m_bOk; }

    uint32_t Read(std::size_t nBytes)
    {
        if (!m_bOk || m_nSize - m_nPos < nBytes) {
            m_bOk = false;
            return 0;
        }
        uint32_t value = 0;
        for (std::size_t i = 0; i < nBytes; ++i)
            value |= uint32_t{m_pData[m_nPos + i]} << (8 * i);
        m_nPos += nBytes;
        return value;
    }
    uint16_t Word() { return static_cast<uint16_t>(Read(2)); }
    uint32_t Dword() { return Read(4); }
    int Short() { return static_cast<int16_t>(Word()); }

    // A text ended by a zero character.
    void SkipText()
    {
        while (m_bOk && Word() != 0) {
        }
    }
    // Nothing (0), an ordinal (0xFFFF and one word) or a text.
    void SkipTextOrOrdinal()
    {
        const uint16_t first = Word();
        if (first == 0xFFFF)
            Word();
        else if (first != 0)
            SkipText();
    }
    void Skip(std::size_t nBytes)
    {
        if (m_nSize - m_nPos < nBytes)
            m_bOk = false;
        else
            m_nPos += nBytes;
    }
    // Each control starts on a four-byte boundary of the template.
    void AlignToDword() { Skip((4 - m_nPos % 4) % 4); }

private:
    const uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPos = 0;
    bool m_bOk = true;
};
}  // namespace

bool ParseDialogTemplate(const uint8_t* pData, std::size_t nSize, DialogTemplate& tmpl)
{
    CTemplateReader reader(pData, nSize);
    if (reader.Word() != 1 || reader.Word() != 0xFFFF)
        return false;  // not the extended layout
    DialogTemplate read;
    reader.Dword();  // help id
    read.exStyle = reader.Dword();
    read.style = reader.Dword();
    const std::size_t nItems = reader.Word();
    read.x = reader.Short();
    read.y = reader.Short();
    read.cx = reader.Short();
    read.cy = reader.Short();
    reader.SkipTextOrOrdinal();  // menu
    reader.SkipTextOrOrdinal();  // window class
    reader.SkipText();           // caption
    if (read.style & (kSetFont | kShellFont)) {
        read.pointSize = reader.Word();
        reader.Word();      // weight
        reader.Skip(2);     // italic, character set
        reader.SkipText();  // face
    }
    if (!reader.Ok() || nItems > kMaxItems)
        return false;
    for (std::size_t i = 0; i < nItems; ++i) {
        reader.AlignToDword();
        DialogTemplateItem item{};
        reader.Dword();  // help id
        reader.Dword();  // extended style
        reader.Dword();  // style
        item.x = reader.Short();
        item.y = reader.Short();
        item.cx = reader.Short();
        item.cy = reader.Short();
        item.id = reader.Dword();
        reader.SkipTextOrOrdinal();  // class
        reader.SkipTextOrOrdinal();  // title
        reader.Skip(reader.Word());  // creation data
        if (!reader.Ok())
            return false;
        read.items.push_back(item);
    }
    tmpl = std::move(read);
    return true;
}
