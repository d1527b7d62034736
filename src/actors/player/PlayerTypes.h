#pragma once

// Also the position of the attack's record in a hero's table.
enum class PlayerAttackType {
    None = -1,
    Attack1,
    Attack2,
    Attack3,
    Attack4,
    Attack5,
    ChargeAttack,
    DashAttack,
    JumpAttack1,
    JumpAttack2,
    Skill1,
    Skill2,
    Skill3,
    Skill4,
    Special
};

// A hero's sounds are its alias followed by 01 to 19, in this order.
enum class PlayerSfx {
    Attack1,
    Attack2,
    Attack3,
    Attack4,
    Attack5,
    Skill1,
    Skill2,
    Skill3,
    Skill4,
    JumpAttack1,
    JumpAttack2,
    ChargeAttack,
    DashAttack,
    Special,
    Value14,
    Jump,
    Value16,
    Fall,
    Die
};

enum class PlayerBuff { Protect, Slow, Burn };
