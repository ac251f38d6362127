// Empty base of the framework's plain data models.
#pragma once

class ModelsBase {
public:
    virtual ~ModelsBase() = default;
};
