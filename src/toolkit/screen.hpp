// The screen toolkit: text output, numbers in templates, frames, the main
// screen, the result window, message boxes and the two screen copies.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/colors.hpp"

namespace korvane {

// Writes code page 437 text at (row, col) in the current colours; the
// cursor is left after it.
void put(int row, int col, std::string_view cp437Text);
// The same for UTF-8 literals of the program (converted to code page 437).
void putText(int row, int col, std::string_view utf8);
// Puts the cursor at row 1, column 1, where routines park it.
void parkCursor();
void clearScreen();

// Centring column of a text of `length` characters: 40 - length/2, rounded
// to the nearest whole number, halves to even.
int centredColumn(int length);

// A number in a template such as "####.###": right-aligned in the
// template's width, rounded to its decimals; "%" and the general form when
// it does not fit. A value that is no finite number shows as "NaN", "Inf"
// or "-Inf" in the same way.
std::string formatted(double value, std::string_view picture);
// Decimals a template may have, and the room `formatUnpadded` writes in.
inline constexpr int maxDecimals = 40;
inline constexpr std::size_t formattedBufferSize = 400;
// The template's digits of a value without padding into `out` (at least
// formattedBufferSize bytes): "1049.19", "-0.500", "NaN". Returns the
// length; a length above the template's width means the value does not
// fit. Decimals beyond maxDecimals count as maxDecimals.
std::size_t formatUnpadded(double value, int decimals, char* out);
// Decimals of a template: "#####.##" has 2.
int pictureDecimals(std::string_view picture);
// The general form of a number (the data file's number text); "NaN",
// "Inf" and "-Inf" for values that are no finite number.
std::string numberText(double value);
// A number printed without a template: a blank or a minus sign, the
// general form of its magnitude, and a trailing blank.
std::string printedNumber(double value);

// Frame strings.
std::string frameTopLine(int width);
std::string frameSeparatorLine(int width);
std::string frameBodyLine(int width);
std::string frameBottomLine(int width);
// The section rule "├", 78 hyphens, "┤".
std::string sectionRule();

// A box `width` wide at (top, col) with `bodyRows` empty rows inside, in
// the current colours.
void drawFramedBox(int top, int col, int width, int bodyRows);
// A window at column 1 with a title row above a double rule, then
// `bodyRows` empty rows, in the current colours.
void drawTitledFrame(int top, int width, int bodyRows);

void drawMainScreen();

// The result window; callers set these two before `drawResultFrame`.
inline int frameTop = 2;
inline int frameBodyRows = 18;
void drawResultFrame();

// A 66-wide message box at column 8: top on `firstRow`, one body line per
// text (each exactly 66 characters with its borders, or empty for a blank
// body), bottom after them. Drawn in `messageColors`.
void drawMessageBox(int firstRow, std::initializer_list<std::string_view> utf8Lines);
std::string messageBoxTop();
std::string messageBoxBottom();
std::string messageBoxBody();

void saveMenuScreen();
void restoreMenuScreen();
void savePopupScreen();
void restorePopupScreen();

}  // namespace korvane
