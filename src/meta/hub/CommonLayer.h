#pragma once

#include "data/Commons.h"
#include "ui/BaseLayer.h"

enum class CommonLayerTab { Main, Equip, Skill, Ally, Shop, Quest };

// The hub: balances above, tabs below, and one page between them. Its pages are its children, never on the stack.
class CommonLayer : public BaseLayer, public BalanceDisplay {
public:
    static engine::Ref<CommonLayer> create(CommonLayerTab tab) { return engine::make<CommonLayer>(tab); }

    explicit CommonLayer(CommonLayerTab tab) : firstTab_(tab) {}
    bool init() override;

    const char* getSceneName() const override { return "Common"; }
    bool isPopup() const override { return false; }

    void updateGemText(int gems) override;
    void updateGoldText(int gold) override;
    void updateSkillCount(int points) override { showBadge("skillNote", points); }
    void updateQuestCount() override;

private:
    void showPlayer() const;
    void showBadge(const char* name, int count) const;
    void connectTabs();
    // Without a marker it is the main page.
    void goScene(engine::Node* marker, const engine::Ref<BaseLayer>& page);
    static void showPopups();

    CommonLayerTab firstTab_;
    engine::Node* marker_ = nullptr;
    engine::Label *gemText_ = nullptr, *goldText_ = nullptr;
};
