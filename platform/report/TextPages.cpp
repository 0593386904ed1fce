/*
 * Cuts a report's text into pages of fixed rows and columns and writes such pages as a PDF file
 * held in a string. A page format supplies the rows and columns that fit, so the same format
 * should serve both steps. The PDF is built front to back, and the byte offset noted for each
 * object goes into the cross-reference table at the end.
 */
#include "TextPages.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace {

// The text of a line in code page 1252, with the characters a PDF string escapes.
std::string PdfStringOf(const String& ALine)
{
    std::string bytes;
    if (!ALine.empty()) {
        // The first call measures, the second converts into a buffer of that size.
        const int size = WideCharToMultiByte(1252, 0, ALine.data(), static_cast<int>(ALine.size()), nullptr, 0,
                                             "?", nullptr);
        bytes.resize(size);
        WideCharToMultiByte(1252, 0, ALine.data(), static_cast<int>(ALine.size()), bytes.data(), size, "?", nullptr);
    }
    std::string escaped = "(";
    for (const unsigned char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') {
            escaped += '\\';
            escaped += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7E) {
            char octal[8];
            // Always three octal digits, so that a digit following in the text is not read as part
            // of the code: byte 233 becomes \351.
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            escaped += octal;
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped + ")";
}

std::string Number(double AValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", AValue);
    return text;
}

}  // namespace

std::vector<TTextPage> LayOutTextPages(const String& AText, int AColumns, int ARows)
{
    const size_t columns = static_cast<size_t>(std::max(AColumns, 1));
    const size_t rows = static_cast<size_t>(std::max(ARows, 1));
    std::vector<String> lines;
    size_t start = 0;
    while (start <= AText.size()) {
        size_t end = AText.find_first_of(L"\r\n", start);
        if (end == String::npos) end = AText.size();
        const String line = AText.substr(start, end - start);
        // An empty line still gives one entry. At 40 columns a line of 100 characters gives 40, 40
        // and 20, and one of 40 gives a single entry.
        for (size_t at = 0; at == 0 || at < line.size(); at += columns) lines.push_back(line.substr(at, columns));
        if (end == AText.size()) break;
        start = end + (AText.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
        if (start == AText.size()) break;  // a final line end starts no further line
    }
    std::vector<TTextPage> pages;
    for (size_t at = 0; at < lines.size(); at += rows)
        pages.emplace_back(lines.begin() + at, lines.begin() + std::min(at + rows, lines.size()));
    if (pages.empty()) pages.emplace_back();
    return pages;
}

int TPdfPageFormat::Columns() const
{
    // A4 with 18-point margins leaves 559.28 points; at 5.4 per character that is 103 columns.
    return std::max(1, static_cast<int>((Width - MarginLeft - MarginRight) / (FontSize * 0.6)));
}

int TPdfPageFormat::Rows() const
{
    return std::max(1, static_cast<int>((Height - MarginTop - MarginBottom) / Leading()));
}

std::string TextPagesPdf(const std::vector<TTextPage>& APages, const TPdfPageFormat& AFormat)
{
    // Objects: 1 the catalog, 2 the page tree, 3 the font, then a page and its contents each.
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    // An object's number is its place in the order of these calls, so the calls must match the
    // numbers written into the references: two pages are objects 4 and 6, their contents 5 and 7.
    auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    std::string kids;
    for (size_t i = 0; i < APages.size(); ++i) kids += (i ? " " : "") + std::to_string(4 + 2 * i) + " 0 R";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(APages.size()) + " >>");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
    for (size_t i = 0; i < APages.size(); ++i) {
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(AFormat.Width) + " " + Number(AFormat.Height) +
               "] /Resources << /Font << /F1 3 0 R >> >> /Contents " + std::to_string(5 + 2 * i) + " 0 R >>");
        // PDF measures from the bottom of the page, so the first baseline is the height less the
        // top margin and one font size: 841.89 - 18 - 9 = 814.89.
        std::string text = "BT\n/F1 " + Number(AFormat.FontSize) + " Tf\n" + Number(AFormat.Leading()) + " TL\n" +
                           Number(AFormat.MarginLeft) + " " +
                           Number(AFormat.Height - AFormat.MarginTop - AFormat.FontSize) + " Td\n";
        for (const String& line : APages[i]) text += PdfStringOf(line) + " Tj T*\n";
        text += "ET";
        object("<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream");
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const size_t offset : offsets) {
        char entry[24];
        // Readers find entries by position, so each must be exactly 20 bytes, the blank before the
        // line end included.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}
