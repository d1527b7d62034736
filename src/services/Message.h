#pragma once

enum class MessageType {
    MoveLeft,
    MoveRight,
    Stop,
    Hit,
    Jump,
    Dash,
    Charge,
    Attack,
    AttackRelease,
    Special,
    Skill1,
    Skill2,
    Skill3,
    Skill4
};

// Lives for one delivery. The data is the sender's: a HitData for a hit, and null otherwise.
struct Message {
    MessageType type;
    void* data = nullptr;
};
