#pragma once
// A report's text laid out on pages of a fixed-pitch font, and such pages as a PDF document:
// what the preview prints and what it attaches to a mail.
#include "SysUtils.h"

#include <string>
#include <vector>

using TTextPage = std::vector<String>;

// The text's lines (CR LF, LF or CR ends a line) wrapped at AColumns characters and cut into
// pages of ARows lines; an empty text is one empty page. Both counts are at least 1.
std::vector<TTextPage> LayOutTextPages(const String& AText, int AColumns, int ARows);

// A page in PDF units (points, 1/72 inch): its size, its margins and the font size of its text.
struct TPdfPageFormat {
    double Width = 595.28;  // A4
    double Height = 841.89;
    double MarginLeft = 18;
    double MarginTop = 18;
    double MarginRight = 18;
    double MarginBottom = 18;
    double FontSize = 9;
    // The text columns and rows that fit, in the standard Courier (each character 0.6 of the size wide).
    int Columns() const;
    int Rows() const;
    double Leading() const { return FontSize * 1.2; }
};

// A PDF document (version 1.4) of the pages in the standard Courier font; characters outside
// Windows code page 1252 print as '?'.
std::string TextPagesPdf(const std::vector<TTextPage>& APages, const TPdfPageFormat& AFormat);
