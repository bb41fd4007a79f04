#pragma once

// A large scene derives from one small struct for each of its features, and each of those from this.
// The feature keeps its own members and functions; its source file includes the scene's header.
template <typename Owner, typename Self>
class SceneFeature {
protected:
    Owner& scene() { return static_cast<Owner&>(static_cast<Self&>(*this)); }
    const Owner& scene() const { return static_cast<const Owner&>(static_cast<const Self&>(*this)); }
};
