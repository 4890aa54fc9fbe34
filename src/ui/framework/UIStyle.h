#pragma once

#include "engine/widgets/Color.h"

// The look of the interface in one place: colours, the safe area and the sizes every panel
// uses (canvas units at 1080 wide, 3 units to a dp).
namespace UIStyle {

inline constexpr Color SkyTop = Color::Hex(0x8FD3FF);
inline constexpr Color SkyBottom = Color::Hex(0xE6F7FF);
inline constexpr Color Card = Color::Hex(0xFFF8EC);
inline constexpr Color CardBorder = Color::Hex(0xE0C9A6);
inline constexpr Color RowTint = Color::Hex(0xF6E7CC);
inline constexpr Color Text = Color::Hex(0x3B2F2A);
inline constexpr Color SecondaryText = Color::Hex(0x7A6A5E);
inline constexpr Color WhiteText = Color::Hex(0xFFFFFF);
inline constexpr Color Action = Color::Hex(0x3FAE5A);
inline constexpr Color ActionEdge = Color::Hex(0x2E8A45);
inline constexpr Color TitleBand = Color::Hex(0xF2A93B);
inline constexpr Color Gold = Color::Hex(0xFFC83D);
inline constexpr Color GoldOutline = Color::Hex(0xC98A00);
inline constexpr Color Gems = Color::Hex(0xB05CFF);
inline constexpr Color GemsDark = Color::Hex(0x7A2FC0);
inline constexpr Color Bolts = Color::Hex(0x3DC8FF);
inline constexpr Color Tickets = Color::Hex(0xFF6FA3);
inline constexpr Color Marker = Color::Hex(0xE5484D);
inline constexpr Color Disabled = Color::Hex(0xC8C2B8);
inline constexpr Color DisabledText = Color::Hex(0x8A8378);
// The scene behind an open panel is dimmed to about 55 %.
inline constexpr Color Dim = Color::Hex(0x000000, 115);

inline constexpr float TopInset = 96.0f;
inline constexpr float BottomInset = 64.0f;
inline constexpr float Margin = 24.0f;
inline constexpr float Gap = 24.0f;
inline constexpr float TouchTarget = 144.0f;
inline constexpr float CloseButton = 120.0f;

inline constexpr float CaptionSize = 36.0f;
inline constexpr float BodySize = 44.0f;
inline constexpr float TitleSize = 64.0f;
inline constexpr float NumberSize = 54.0f;

inline constexpr float PanelWidth = 960.0f;
inline constexpr float PanelRadius = 48.0f;
inline constexpr float TitleBandHeight = 160.0f;
inline constexpr float TopBarHeight = 190.0f;
inline constexpr float BottomBarHeight = 220.0f;

} // namespace UIStyle
