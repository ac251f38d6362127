#include "engine/data/FileOperate.h"

#include "net/codec/EncryptionAlgorithm.h"
#include "platform/Log.h"
#include "platform/run/Threads.h"
#include "platform/storage/ReplaceFile.h"

std::string FileOperate::path;
std::string FileOperate::name;
std::string FileOperate::str;

void FileOperate::WriteFileByLine(const std::string& folder, const std::string& fileName,
                                  const std::string& text) {
    path = folder;
    name = fileName;
    str = text;
    platform::RunDetached([file = folder + "//" + fileName, text] {
        try {
            std::string line = Net::EncryptionAlgorithm::myEncrypt(text) + "\n";
            const platform::Result<void> written = platform::ReplaceFile(file, {line});
            if (!written.Ok()) platform::Log::Error("cannot write {}: {}", file, written.Error());
        } catch (const std::exception& error) {
            platform::Log::Error("cannot write {}: {}", file, error.what());
        }
    });
}
