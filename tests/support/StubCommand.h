#pragma once

#include "engine/io/Files.h"
#include "tests/support/ScopedEnv.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

// A command of the given name put first on PATH for the stub's life: a shell
// script that records the arguments of each call and does nothing else.
class StubCommand {
public:
    StubCommand(const std::filesystem::path& folder, const std::string& name)
        : m_Folder(folder), m_Record(folder / (name + ".calls")),
          m_Path("PATH", (folder.string() + ":" + OldPath()).c_str()) {
        std::filesystem::create_directories(folder);
        const std::filesystem::path script = folder / name;
        // One "arg:" line per argument and an "end" line per call.
        eng::Files::WriteAtomic(script,
                                "#!/bin/sh\nfor a in \"$@\"; do printf 'arg:%s\\n' \"$a\"; done >> '" +
                                    m_Record.string() + "'\necho end >> '" + m_Record.string() + "'\n");
        ::chmod(script.c_str(), 0755);
    }

    // The calls recorded so far, each its arguments.
    std::vector<std::vector<std::string>> Calls() const {
        std::vector<std::vector<std::string>> calls(1);
        const std::string text = eng::Files::ReadAll(m_Record).value_or("");
        size_t at = 0;
        while (at < text.size()) {
            const size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            at = end == std::string::npos ? text.size() : end + 1;
            if (line == "end") {
                calls.emplace_back();
            } else if (line.starts_with("arg:")) {
                calls.back().push_back(line.substr(4));
            }
        }
        calls.pop_back();
        return calls;
    }

    // The stub runs apart from the caller; this waits, for a bounded while, until
    // it has recorded `count` calls.
    std::vector<std::vector<std::string>> WaitForCalls(size_t count) const {
        for (int i = 0; i < 1000 && Calls().size() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Calls();
    }

private:
    static std::string OldPath() {
        const char* path = std::getenv("PATH");
        return path != nullptr ? path : "/usr/bin:/bin";
    }

    std::filesystem::path m_Folder;
    std::filesystem::path m_Record;
    ScopedEnv m_Path;
};
