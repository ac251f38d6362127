// The task kind the manager creates: runs one parameterless callback.
#pragma once

#include "services/AbstractTimeTask.h"

class TimeTask : public AbstractTimeTask {
public:
    const std::function<void()>& Action() const override { return m_action; }
    void SetAction(std::function<void()> action) override { m_action = std::move(action); }
    // Runs the callback, if there is one.
    void DoAction() override {
        if (m_action) m_action();
    }

private:
    std::function<void()> m_action;
};
