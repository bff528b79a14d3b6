/*
 * Starts the built server program as a child process, talks to it over real sockets and kills it,
 * to show that what it acknowledged is on disk. Program learns the ports from the child's output;
 * get() then speaks HTTP and play() the framed game protocol. Its destructor ends the child, and
 * the test opens the same data directory with a server inside the test process. The second test
 * tells an empty save file from one a server has written.
 */
#include "Server/Wire.h"
#include "support/TempDir.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <csignal>
#include <fstream>
#include <sys/wait.h>

namespace annals::standin {
namespace {

using asio::ip::tcp;
using testing::HasSubstr;
using testing::Not;

/// The real annals-standin on free ports, killed without warning when this goes.
class Program {
public:
    explicit Program(const std::filesystem::path& dataDir)
    {
        // Both ports are asked for as 0, so the system picks them, and the line the child prints
        // into this pipe tells the test which.
        int output[2] = {};
        EXPECT_EQ(pipe(output), 0);
        const auto file = programDir() / "annals-standin";
        process_ = fork();
        if (process_ == 0) {
            dup2(output[1], STDOUT_FILENO);
            execl(file.c_str(), file.c_str(), "--game-port=0", "--http-port=0", "--preset=veteran", "--data-dir",
                dataDir.c_str(), nullptr);
            // Reached only when execl fails. _exit leaves without running the exit handlers copied
            // from the test process.
            _exit(1);
        }
        // While the parent held this write end open, the fscanf below would never see the end of
        // the stream if the child died before printing.
        close(output[1]);
        FILE* lines = fdopen(output[0], "r");
        EXPECT_EQ(fscanf(lines, "listening on 127.0.0.1: game port %hu, http port %hu", &gamePort_, &httpPort_), 2);
        fclose(lines);
    }

    ~Program()
    {
        // The check matters: after a failed fork process_ is -1, and kill would then signal every
        // process it may. waitpid returns once the child is gone, so the data directory is free
        // for the next server.
        if (process_ > 0 && kill(process_, SIGKILL) == 0)
            waitpid(process_, nullptr, 0);
    }

    std::string get(const std::string& target, const std::string& method = "GET")
    {
        tcp::socket socket = connect(httpPort_);
        asio::write(socket, asio::buffer(method + " " + target + " HTTP/1.1\r\nConnection: close\r\n\r\n"));
        std::string reply;
        std::error_code endOfStream;
        // Reads until the server closes the connection, which the request asks for. The end of the
        // stream counts as an error and would throw without the error code.
        asio::read(socket, asio::dynamic_buffer(reply), endOfStream);
        return reply;
    }

    /// Sends the requests at once and waits for the reply to the one numbered `last`.
    void play(const std::string& requests, std::uint32_t last)
    {
        tcp::socket socket = connect(gamePort_);
        asio::write(socket, asio::buffer(requests));
        FrameReader reader;
        for (std::array<char, 512> bytes{};;) {
            // One read may bring part of a frame or several, so the reader is fed first and then
            // drained. read_some throws when the connection ends, so a lost connection cannot loop
            // forever.
            reader.feed({bytes.data(), socket.read_some(asio::buffer(bytes))});
            while (const auto frame = reader.next()) {
                if (frame->request == last)
                    return;
            }
        }
    }

private:
    tcp::socket connect(std::uint16_t port)
    {
        tcp::socket socket(io_);
        socket.connect({asio::ip::address_v4::loopback(), port});
        return socket;
    }

    asio::io_context io_;
    pid_t process_ = 0;
    std::uint16_t gamePort_ = 0;
    std::uint16_t httpPort_ = 0;
};

TEST(Program, KeepsWhatItAcknowledgedWhenKilledAndStoresNoSecret)
{
    Options options = TestServer::optionsFor(Preset::Veteran);
    const TempDir folder;
    options.dataDir = folder.path();
    {
        Program program(options.dataDir);
        // The child still runs on this directory, so a second server must fail and name the save
        // file.
        EXPECT_THAT([&] { Server second(options); },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr("standin-veteran.db")));
        EXPECT_THAT(program.get("/orka/reg?accountName=libai&password=moon%26light", "HEAD"), HasSubstr(" 405 "));
        EXPECT_THAT(program.get("/orka/reg?accountName=libai&password=moon%26light"), HasSubstr("\"ret\":0"));
        // The reply to request 3 acknowledges the 777. The block ends right after it, so the kill
        // follows at once.
        program.play(requestBytes(ServerID::Login, 1, "1Ωtoken of deviceΩdeviceΩ")
                + requestBytes(ServerID::PlayerFB, 2, "") + requestBytes(ServerID::Guide_Save, 3, "777"),
            3);
    }
    for (const auto& file : std::filesystem::directory_iterator(options.dataDir)) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        // %26 in the address stands for &, so the plain password to look for is moon&light.
        EXPECT_THAT(bytes, Not(testing::AnyOf(HasSubstr("moon&light"), HasSubstr("token of"))));
    }
    TestServer server(options);
    EXPECT_EQ(WireClient(server, "device").record().team().helpindex(), 777);
    EXPECT_THAT(server->get("/orka/login?accountName=libai&password=moon%26light").body, HasSubstr("\"ret\":0"));
}

TEST(Saves, AnEmptyOneIsTakenForADamagedOne)
{
    Options options = TestServer::optionsFor(Preset::Veteran);
    const TempDir folder;
    options.dataDir = folder.path();
    std::ofstream(saveFile(options)).flush();
    EXPECT_THAT(
        [&] { Server server(options); }, testing::ThrowsMessage<DamagedSave>(HasSubstr("standin-veteran.db is empty")));

    // Not once the server has written it.
    std::filesystem::remove(saveFile(options));
    // The temporary server is gone at the end of this statement, so the next one can open the file
    // it wrote.
    Server(options).run([](World&) {});
    EXPECT_NO_THROW(Server server(options));
}

} // namespace
} // namespace annals::standin
