#pragma once

#include "services/SoundUtils.h"

#include <functional>
#include <string>

enum class Currency { Gold, Gem };

// The player's gold and gems. Every change is stored, and shown on the hub, at once.
class Wallet {
public:
    static int balance(Currency currency);
    static void add(Currency currency, int amount);
    // Takes the price and runs `deliver` in one transaction. A player who is short is offered the shop instead.
    static bool pay(Currency currency, int price, const std::function<void()>& deliver,
                    const char* sound = sfx::kPurchase);

    static std::string nameOf(Currency currency);                 // translated
    static std::string amountText(Currency currency, int amount); // "11 Gems", "11 самоцветов", "보석 11개"
};
