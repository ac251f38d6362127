/*
 * Advances a frame counter in Update and hands each new index to SetSprite, which writes to the
 * Image found in Awake. Play, PlayReverse and Rewind go through Begin, which sets the counter to 0
 * and the direction. A run without Loop ends in Finish, which calls the stored callback; the
 * callback is kept, so a later Play without one calls it again.
 */
#include "effects/UGUISpriteAnimation.h"

#include "platform/resources/ComponentRegistry.h"
#include "platform/run/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFieldTypes.h"

void UGUISpriteAnimation::SetFPS(float fps) {
    fPS = fps;
    // Update reads only FPSTimes, so both must change together: 25 fps gives 0.04 s a frame.
    FPSTimes = 1.0f / fps;
}

void UGUISpriteAnimation::Awake() {
    ImageSource = GetGameObject().GetComponent<platform::Image>();
    if (AutoPlay) {
        IsPlaying = true;
        Foward = true;
        mCurFrame = 0;
    } else {
        IsPlaying = false;
    }
    FPSTimes = 1.0f / fPS;
}

void UGUISpriteAnimation::Begin(bool forward) {
    IsPlaying = true;
    Foward = forward;
    mCurFrame = 0;
}

void UGUISpriteAnimation::Play() {
    Begin(true);
}

void UGUISpriteAnimation::Play(std::function<void()> finished) {
    OnoneShowAnimationFinish = std::move(finished);
    Begin(true);
}

void UGUISpriteAnimation::PlayReverse() {
    Begin(false);
}

void UGUISpriteAnimation::PlayReverse(std::function<void()> finished) {
    OnoneShowAnimationFinish = std::move(finished);
    Begin(false);
}

void UGUISpriteAnimation::Stop() {
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void UGUISpriteAnimation::Rewind() {
    mCurFrame = 0;
    SetSprite(0);
    Begin(true);
}

void UGUISpriteAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty()) return;
    mDelta += platform::Time::DeltaTime();
    if (mDelta <= FPSTimes) return;
    // Time beyond FPSTimes is dropped and one Update steps one frame at most.
    mDelta = 0.0f;
    mCurFrame += Foward ? 1 : -1;
    // With 4 frames, a forward step from 3 gives 4 and wraps to 0; a backward step from 0 gives -1
    // and wraps to 3.
    if (mCurFrame >= FrameCount()) {
        if (!Loop) return Finish();
        mCurFrame = 0;
    } else if (mCurFrame < 0) {
        if (!Loop) return Finish();
        mCurFrame = FrameCount() - 1;
    }
    SetSprite(mCurFrame);
}

void UGUISpriteAnimation::Finish() {
    IsPlaying = false;
    if (OnoneShowAnimationFinish) OnoneShowAnimationFinish();
}

void UGUISpriteAnimation::SetSprite(int idx) {
    if (idx == m_showInd) return;
    m_showInd = idx;
    // Starting with m_isFlush at 0, the indices 1, 2, 3, 4 put only 1 and 3 on the image. A
    // repeated index has already returned above and does not flip the flag.
    if (m_isFlush == 1) {
        m_isFlush = 0;
        return;
    }
    m_isFlush = 1;
    if (!ImageSource || idx < 0 || idx >= FrameCount()) return;
    ImageSource->m_sprite = SpriteFrames[std::size_t(idx)];
    if (IsSetNitiveSize) ImageSource->SetNativeSize();
}

void RegisterSpriteAnimation(platform::ComponentRegistry& registry) {
    using platform::Field;
    using A = UGUISpriteAnimation;
    registry.Add<A>("UGUISpriteAnimation",
                    {Field("SpriteFrames", &A::SpriteFrames), Field("FPS", &A::SetFPS),
                     Field("Foward", &A::Foward), Field("AutoPlay", &A::AutoPlay),
                     Field("Loop", &A::Loop), Field("IsSetNitiveSize", &A::IsSetNitiveSize)});
}
