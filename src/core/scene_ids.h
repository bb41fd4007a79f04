#pragma once

// Scene numbers: the argument of the scene switch and the values of DataCommon::m_intCurrentView.
inline constexpr int G_TITLE_START = 1;
inline constexpr int G_TITLE_MENU = 2;
inline constexpr int G_MENU_READY = 5; // the hub
inline constexpr int G_BUSINESS_GAME = 6;
inline constexpr int G_CAT_GAME = 7;
inline constexpr int G_MENU_MAMAINFO = 8;
inline constexpr int G_MENU_RANKING = 9;
inline constexpr int G_MENU_REG = 10;
inline constexpr int G_MENU_ITEMSHOP = 11;
inline constexpr int G_MENU_ITEMKEEP = 12;
inline constexpr int G_MENU_MISSION = 13; // the missions board or the story collection
