// Writes one enciphered line of text to a file on a thread of its own, or on the frame loop in a
// build without threads (the text cipher of Net::EncryptionAlgorithm). The call returns at once;
// a failure is logged, not reported.
#pragma once

#include "platform/scene/Component.h"

#include <string>

class FileOperate : public platform::Component {
public:
    // Creates or replaces folder + "//" + name with one line: myEncrypt(text). Each call carries
    // its own folder, name and text to its thread, so quick calls never mix their files.
    static void WriteFileByLine(const std::string& folder, const std::string& name,
                                const std::string& text);

    // The last call's arguments.
    static std::string path;
    static std::string name;
    static std::string str;
};
