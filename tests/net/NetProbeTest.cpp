// The net-probe tool against a loopback server, as a studio engineer runs it.
#include "net/proto/Ping.pb.h"

#include "support/LoopbackFrameServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <future>
#include <string>

using testing::HasSubstr;
using testing_support::LoopbackFrameServer;

namespace {

// The status is the tool's exit code, or -1 when it didn't exit normally, for example when a
// signal ended it.
struct ProbeRun {
    int status;
    std::string output;
};

// stdout alone, or with stderr (the log and the tool's messages) mixed in.
ProbeRun Probe(const std::string& arguments, bool withErrors = false) {
    // popen runs this through the shell, so arguments follow shell quoting: 'hi there' reaches the
    // tool as one argument.
    std::string command =
        CT_BINARY_DIR "/bin/net-probe " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char chunk[256];
    // Reads until the tool closes its output, so the call blocks for the tool's whole run.
    // Emptying the pipe before pclose also keeps the tool from stalling on a full one.
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe))
        output.append(chunk, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace

TEST(NetProbe, SendsAPingAndReportsWhatComesBack) {
    LoopbackFrameServer server;
    // Probe blocks until the tool exits, so it runs on another thread while this one plays the
    // server. The future is declared after the server and its destructor waits for the task, so
    // the server outlives the run even when an assertion returns early.
    auto run = std::async(std::launch::async, [&] {
        return Probe("127.0.0.1 " + std::to_string(server.Port()) +
                     " --ping 300 --text 'hi there' --seconds 1");
    });
    Proto::Ping sent;
    ASSERT_TRUE(server.WaitForPeer());
    auto received = server.WaitForBytes(2);
    // A client frame is a 2-byte body length, high byte first, then 7 header bytes, then the body.
    // The id is therefore at offsets 7 and 8 (1 and 44 give 300) and the body at 9. With fewer
    // than two bytes received the length falls back to 0 instead of reading past the end.
    std::size_t length = received.size() >= 2 ? (received[0] << 8 | received[1]) : 0;
    received = server.WaitForBytes(2 + 7 + length);
    ASSERT_TRUE(sent.ParseFromArray(received.data() + 9, static_cast<int>(length)));
    EXPECT_EQ(received[7] << 8 | received[8], 300);
    Proto::Ping answer;
    answer.set_index(sent.index() + 1);
    // A server's text reaches the terminal spelled out, never as control codes.
    answer.set_text(sent.text() + "\x1b[2J\n");
    server.Send(LoopbackFrameServer::Frame(300, answer.SerializeAsString()));
    // For this id the tool is expected to print only the id and the body size, 3 for "xyz".
    server.Send(LoopbackFrameServer::Frame(9, "xyz"));

    ProbeRun result = run.get();
    EXPECT_EQ(result.status, 0) << result.output;
    // One search over several lines also fixes their order. The escape byte and the newline inside
    // the text come out as the visible characters \x1b and \n.
    EXPECT_THAT(result.output, HasSubstr("sent 300 " + std::to_string(length) + "\nrecv 300 " +
                                         std::to_string(answer.ByteSizeLong()) +
                                         "\nping 2 hi there\\x1b[2J\\n\nrecv 9 3\n"));
    EXPECT_EQ(result.output.find('\x1b'), std::string::npos);
    EXPECT_EQ(sent.index(), 1);
    EXPECT_EQ(sent.text(), "hi there");
}

TEST(NetProbe, FailsClearlyWhenNothingComesOrNoOneListens) {
    LoopbackFrameServer silent;
    ProbeRun quiet =
        Probe("127.0.0.1 " + std::to_string(silent.Port()) + " --ping 1 --seconds 0.2", true);
    // Status 1 stands for a run that failed, here by silence and below by a refused connection; a
    // wrong command line gives 2.
    EXPECT_EQ(quiet.status, 1);
    EXPECT_THAT(quiet.output, HasSubstr("net-probe: no frame arrived within 0.2 s"));

    std::uint16_t closed;
    {
        // Borrows a port the system had free and gives it up at the end of the block, so that
        // nothing listens there when the tool connects.
        LoopbackFrameServer gone;
        closed = gone.Port();
    }
    ProbeRun refused = Probe("127.0.0.1 " + std::to_string(closed) + " --ping 1", true);
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.output, HasSubstr("net-probe: could not connect to 127.0.0.1:"));

    ProbeRun wrong = Probe("127.0.0.1 80", true);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_THAT(wrong.output, HasSubstr("--ping ID is needed"));
}
