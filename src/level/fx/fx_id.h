#pragma once
// The effects the level spawns through its FxManager.
enum class FxID { Coin = 0, CoinLoss = 1, HitMiss = 2, HitNormal = 3, HitCritical = 4, BossSpecial = 5 };
inline constexpr int FX_ID_COUNT = 6;
