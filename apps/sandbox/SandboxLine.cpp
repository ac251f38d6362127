/*
 * Turns the sandbox's arguments into a SandboxLine in two stages. Parsing the app built by
 * MakeSandboxApp fills the caller's struct option by option, each value checked alone;
 * CheckSandboxLine then judges the values together, so it has to run after the parse. The options
 * are bound to the struct's own fields, so the struct must outlive the app.
 */
#include "SandboxLine.h"

#include "Sample.h"

#include "platform/ParseNumber.h"

#include <CLI/CLI.hpp>

std::unique_ptr<CLI::App> MakeSandboxApp(SandboxLine& line) {
    auto app = cli::MakeApp(
        {.name = "sandbox",
         .summary = "One part of Critter Tower alone, by name: the tower under physics, the "
                    "eases, the dialogs and widgets.",
         .exitCodes = "0 the sample ran, 1 it could not run (the reason is logged)"},
        line);
    app->add_option("NAME", line.sample, "the sample to run (--list names them)")->type_name("");
    app->add_flag("--list", line.list,
                  "list the samples, one a line with what each shows, and exit");
    app->add_flag("--headless", line.headless, "run without a window");
    cli::AddValue(
        *app, "--frames", "N",
        [&](const std::string& text) {
            // The number is stored before its range is tested: -5 parses and is then refused,
            // while 0 passes.
            return platform::ParseNumber(text, line.frames) && line.frames >= 0;
        },
        "frames to run (headless, before the screenshot, or in the window) " +
            cli::RangeAndDefault("0 or more", "0, until the window is closed"));
    cli::AddPath(*app, "--screenshot", "FILE", line.screenshot,
                 "save the frame after --frames N frames as a PNG and exit");
    cli::AddPath(*app, "--resources", "DIR", line.resources,
                 "the game's resource folder (default resources/ beside the program)");
    cli::AddPath(*app, "--input", "FILE", line.inputFile,
                 "a scripted player (docs/input-script.md), its times from the first frame");
    return app;
}

platform::Result<void> CheckSandboxLine(const SandboxLine& line) {
    // Listing needs no sample, so it passes before the name is looked at. For other lines the
    // lookup below must succeed, since main dereferences FindSample's result unchecked.
    if (line.list) return {};
    if (line.sample.empty())
        return platform::Fail("a sample's name is needed (sandbox --list names them)");
    if (!FindSample(line.sample))
        return platform::Fail("no sample is named " + line.sample + " (sandbox --list names them)");
    if (line.screenshot && line.headless)
        return platform::Fail("--screenshot draws in the window; it does not go with --headless");
    // Frames default to 0, so --screenshot without --frames ends here.
    if (line.screenshot && line.frames < 1)
        return platform::Fail("--screenshot needs --frames N with N at least 1");
    return {};
}
