/*
 * Tells the two kinds of upgradable things, generators and characters, apart.
 */
#pragma once

enum class UpgradableType : int {
    Generator = 0,
    Character = 1,
};
