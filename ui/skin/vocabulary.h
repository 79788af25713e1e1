// Every colour and font of the installer's interface, in one place. Colours
// are fixed RGB values; every font is the face "微软雅黑" at a fixed pixel
// height (passed to the system as a negative height: character height).
#pragma once

#include <cstdint>

struct SkinRgb {
    std::uint8_t r, g, b;
};

enum class SkinColour {
    KeyWhite,      // key colour; first fill of surfaces shown by keyed copy
    LinkBlue,      // text link caption
    PaleGreen,     // progress number, "%" sign and progress caption
    PathGrey,      // install path under the first page's banner
    LabelNavy,     // "安装到:" label and the path box text
    MessageGreen,  // dialog messages
    Black,         // check box labels (a surface's default text colour)
};

inline constexpr SkinRgb kSkinColours[] = {
    {255, 255, 255},
    {30, 150, 255},
    {200, 225, 200},
    {122, 122, 122},
    {41, 57, 85},
    {13, 150, 13},
    {0, 0, 0},
};

constexpr SkinRgb ColourOf(SkinColour c) { return kSkinColours[static_cast<int>(c)]; }

inline constexpr const wchar_t* kSkinFontFace = L"微软雅黑";

struct SkinFontStyle {
    int pixelHeight;  // character height in pixels
    bool underline;
};

enum class SkinFont {
    Label,          // check box labels; install path on the first page
    Link,           // text link caption
    Caption,        // progress page caption
    Message,        // dialog messages
    PathLabel,      // "安装到:" label; custom page path box
    PercentSign,    // progress page "%" sign
    PercentDigits,  // progress number
};

inline constexpr SkinFontStyle kSkinFonts[] = {
    {12, false},
    {12, true},
    {13, false},
    {14, false},
    {16, false},
    {22, false},
    {30, false},
};

constexpr SkinFontStyle FontOf(SkinFont f) { return kSkinFonts[static_cast<int>(f)]; }

// The PNG resource ids of the skin images.
namespace skin_png {
inline constexpr int kBackground = 201;
inline constexpr int kLogo = 202;
inline constexpr int kClose = 205;
inline constexpr int kQuickInstall = 206;
inline constexpr int kMinimise = 207;
inline constexpr int kCheckBox = 208;
inline constexpr int kChangePathLink = 209;
inline constexpr int kPathBox = 210;
inline constexpr int kBrowse = 211;
inline constexpr int kNext = 212;
inline constexpr int kProgressTrack = 213;
inline constexpr int kBackLink = 214;
inline constexpr int kDialogPanel = 215;
inline constexpr int kCancelInstall = 216;
inline constexpr int kContinueInstall = 217;
inline constexpr int kProgressLeft = 218;
inline constexpr int kProgressFill = 219;
inline constexpr int kProgressRight = 220;
inline constexpr int kProgressHead1 = 221;
inline constexpr int kProgressHead2 = 222;
inline constexpr int kProgressHead3 = 223;
inline constexpr int kFinishNotice = 225;
inline constexpr int kMascot = 226;
inline constexpr int kWelcomeBanner = 227;
inline constexpr int kYes = 228;
inline constexpr int kNo = 229;
inline constexpr int kOk = 230;
}  // namespace skin_png
