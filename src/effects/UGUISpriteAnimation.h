// A flip-book on a UI image: steps through SpriteFrames at fPS frames a second, forward or
// backward, once or looping. Only every second frame change is shown (SetSprite alternates).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <vector>

namespace platform {
class ComponentRegistry;
class Image;
}  // namespace platform

class UGUISpriteAnimation : public platform::Component {
public:
    platform::Ref<platform::Image> ImageSource;  // the image on the same object
    std::vector<platform::Sprite> SpriteFrames;
    float fPS = 30.0f;
    float FPSTimes = 1.0f / 30.0f;  // seconds per frame
    int mCurFrame = 0;
    float mDelta = 0.0f;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;
    bool IsSetNitiveSize = false;
    int m_showInd = 0;
    int m_isFlush = 0;
    // Called when a run that does not loop reaches its end.
    std::function<void()> OnoneShowAnimationFinish;

    float FPS() const { return fPS; }
    void SetFPS(float fps);
    int FrameCount() const { return int(SpriteFrames.size()); }

    void Play();
    void Play(std::function<void()> finished);
    // Runs backward, still from frame 0.
    void PlayReverse();
    void PlayReverse(std::function<void()> finished);
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind();
    void SetSprite(int idx);

    void VisitRefs(platform::RefVisitor& visit) override { visit(ImageSource); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Begin(bool forward);
    void Finish();
};

void RegisterSpriteAnimation(platform::ComponentRegistry& registry);
