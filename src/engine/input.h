#pragma once

#include "engine/scene.h"

// Routes the finger, the keys and typed text to the nodes of the running scene.
class Input {
public:
    // The platform queues these; the next frame delivers them.
    void touchDown(Point point);
    void touchMove(Point point);
    void touchUp(Point point);
    void wheel(Point point, float distance);
    void keyReleased(Key key);
    void type(std::string text);
    void compose(std::string text);
    void eraseLast();
    void focusNext();

    // The edit box that has the keyboard, if any.
    EditBoxPtr focus() const;
    void setFocus(const EditBoxPtr& box);

    // Input goes to this scene, or nowhere. Forgets the touch in progress.
    void listen(const ScenePtr& scene);
    void deliver();

private:
    void beginTouch(Point point);
    void cancelTouch();

    std::vector<std::function<void()>> m_queue;
    std::weak_ptr<Scene> m_scene;
    std::weak_ptr<Node> m_claimant;
    std::weak_ptr<EditBox> m_focus;
};
