#pragma once
// The Java classes the game's bridge calls into.

// The app's activity: ads, video, sharing, analytics, rankings, local
// notifications, web and store pages, the Android API level.
inline constexpr char kAppActivityClass[] = "org/gameshell/cpp/AppActivity";
// The ad-mediation SDK's helper: the app's version and the device's unique id.
inline constexpr char kCobaltoClass[] = "jp/foxden/Cobalto/Cobalto";
