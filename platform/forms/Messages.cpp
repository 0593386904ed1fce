/*
 * Turns window message numbers into readable names for logs. A macro builds a constant table that
 * pairs each message value with its own spelling, and MessageName searches it from the top.
 * Numbers that are not in the table come back as hexadecimal text, so each call yields something
 * printable. The function keeps no state between calls.
 */
#include "Messages.h"

#include <cwchar>

namespace {

struct TMessageNameEntry {
    UINT Msg;
    const wchar_t* Name;
};

// One argument supplies both number and text: QV_MSG(WM_PAINT) becomes {WM_PAINT, L"WM_PAINT"}.
// The # operator takes the argument unexpanded, so the text is the name even though WM_PAINT is
// itself a macro.
#define QV_MSG(m)                                                                                                      \
    {                                                                                                                  \
        m, L## #m                                                                                                      \
    }
// Reflected notifications have entries of their own, as their values differ from the originals:
// CN_COMMAND is 0xBC00 + 0x0111 = 0xBD11. A message without an entry is logged as a number.
constexpr TMessageNameEntry MessageNames[] = {
    // clang-format off
    QV_MSG(WM_CREATE),        QV_MSG(WM_DESTROY),       QV_MSG(WM_MOVE),
    QV_MSG(WM_SIZE),          QV_MSG(WM_ACTIVATE),      QV_MSG(WM_SETFOCUS),
    QV_MSG(WM_KILLFOCUS),     QV_MSG(WM_ENABLE),        QV_MSG(WM_SETTEXT),
    QV_MSG(WM_GETTEXT),       QV_MSG(WM_PAINT),         QV_MSG(WM_CLOSE),
    QV_MSG(WM_QUIT),          QV_MSG(WM_ERASEBKGND),    QV_MSG(WM_SHOWWINDOW),
    QV_MSG(WM_ACTIVATEAPP),   QV_MSG(WM_SETCURSOR),     QV_MSG(WM_MOUSEACTIVATE),
    QV_MSG(WM_GETMINMAXINFO), QV_MSG(WM_DRAWITEM),      QV_MSG(WM_MEASUREITEM),
    QV_MSG(WM_SETFONT),       QV_MSG(WM_WINDOWPOSCHANGING), QV_MSG(WM_WINDOWPOSCHANGED),
    QV_MSG(WM_NOTIFY),        QV_MSG(WM_HELP),          QV_MSG(WM_NCCREATE),
    QV_MSG(WM_NCDESTROY),     QV_MSG(WM_NCCALCSIZE),    QV_MSG(WM_NCHITTEST),
    QV_MSG(WM_NCPAINT),       QV_MSG(WM_NCACTIVATE),    QV_MSG(WM_KEYDOWN),
    QV_MSG(WM_KEYUP),         QV_MSG(WM_CHAR),          QV_MSG(WM_COMMAND),
    QV_MSG(WM_SYSCOMMAND),    QV_MSG(WM_TIMER),         QV_MSG(WM_HSCROLL),
    QV_MSG(WM_VSCROLL),       QV_MSG(WM_CTLCOLOREDIT),  QV_MSG(WM_CTLCOLORLISTBOX),
    QV_MSG(WM_CTLCOLORBTN),   QV_MSG(WM_CTLCOLORSTATIC), QV_MSG(WM_MOUSEMOVE),
    QV_MSG(WM_LBUTTONDOWN),   QV_MSG(WM_LBUTTONUP),     QV_MSG(WM_LBUTTONDBLCLK),
    QV_MSG(WM_RBUTTONDOWN),   QV_MSG(WM_RBUTTONUP),     QV_MSG(WM_MDICREATE),
    QV_MSG(WM_MDIDESTROY),    QV_MSG(WM_MDIACTIVATE),   QV_MSG(WM_PRINTCLIENT),
    QV_MSG(CM_ACTIVATE),      QV_MSG(CM_DEACTIVATE),    QV_MSG(CM_RELEASE),
    QV_MSG(CM_INVOKE),        QV_MSG(CN_COMMAND),       QV_MSG(CN_NOTIFY),
    QV_MSG(CN_DRAWITEM),      QV_MSG(CN_MEASUREITEM),   QV_MSG(CN_HSCROLL),
    QV_MSG(CN_VSCROLL),       QV_MSG(CN_CTLCOLORBTN),   QV_MSG(CN_CTLCOLOREDIT),
    // clang-format on
    QV_MSG(CN_CTLCOLORLISTBOX),
    QV_MSG(CN_CTLCOLORSTATIC),
};
#undef QV_MSG

}  // namespace

std::wstring MessageName(UINT msg)
{
    // A linear search, so the table needs no sorting; if two entries shared a value, the earlier
    // one would win.
    for (const auto& entry : MessageNames)
        if (entry.Msg == msg) return entry.Name;
    // Sixteen characters are ample: the longest result, 0xFFFFFFFF, takes ten and a null. Short
    // values are padded to four digits, so 0x400 prints as 0x0400.
    wchar_t buffer[16];
    std::swprintf(buffer, 16, L"0x%04X", msg);
    return buffer;
}
