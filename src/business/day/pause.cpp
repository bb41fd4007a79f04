/*
 * Stops and restarts the enrolled nodes along with the music, the skill sounds and the stall
 * buttons. Features enrol nodes into one of two lists, and pauseBussiness picks how much of it
 * stops by the kind it is given. resumeBussiness undoes the lot whatever the kind was, so pauses
 * don't nest.
 */
#include "business/day/pause.h"

#include "business/view_business_game.h"

namespace business {
namespace {

constexpr int SkillSounds[] = {sfx::KeptSkill1, sfx::KeptSkill2, sfx::KeptSkill3};

using Nodes = std::vector<std::weak_ptr<Node>>;

// Expired entries are dropped here, so the list doesn't grow with nodes already destroyed. A node
// enrolled during a pause is not stopped by that pause, as only pauseBussiness walks the lists.
void enrol(Nodes& list, std::initializer_list<NodePtr> nodes) {
    std::erase_if(list, [](const auto& node) { return node.expired(); });
    list.insert(list.end(), nodes.begin(), nodes.end());
}

void forEach(const Nodes& list, void (Node::*change)()) {
    for (const auto& entry : list)
        if (const NodePtr node = entry.lock())
            (*node.*change)();
}

} // namespace

void Pause::pauseWithBusiness(std::initializer_list<NodePtr> nodes) {
    enrol(m_businessNodes, nodes);
}

void Pause::pauseWithMother(std::initializer_list<NodePtr> nodes) {
    enrol(m_motherNodes, nodes);
}

void Pause::pauseBussiness(int kind) {
    m_intPauseKind = kind;
    forEach(m_businessNodes, &Node::pause);
    // For this kind the mother's nodes, the music, the skill sounds and the stall buttons all
    // carry on.
    if (kind == PAUSE_MAMASKILL3)
        return;
    forEach(m_motherNodes, &Node::pause);
    scene().m_DataCommon->pauseBgm1(bgm::Business);
    for (const int sound : SkillSounds)
        scene().m_DataCommon->pauseEff1(sound);
    enableStallButtons(false);
}

void Pause::resumeBussiness() {
    m_intPauseKind = PAUSE_NONE;
    forEach(m_businessNodes, &Node::resume);
    forEach(m_motherNodes, &Node::resume);
    scene().m_DataCommon->resumeBgm1(bgm::Business);
    for (const int sound : SkillSounds)
        scene().m_DataCommon->resumeEff1(sound);
    enableStallButtons(true);
}

void Pause::backToWork() {
    scene().m_intView = VIEW_START;
    resumeBussiness();
}

// They would swallow the touches meant for a popup or the crackdown above them.
void Pause::enableStallButtons(bool enabled) {
    scene().enableRemoveButtons(enabled);
    scene().m_menuCalculator->setEnabled(enabled);
}

} // namespace business
