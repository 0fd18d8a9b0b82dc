#pragma once

#include "engine/core/runtime.h"
#include "platform/http/http_client.h"

#include <memory>
#include <vector>

namespace testsupport {

/// When the game asked and when the answers reached it, in session steps and the game's real seconds.
struct HttpJournal {
    struct Moment {
        /// The session step: a request made during a frame carries that frame's step, an answer the
        /// step whose start handed it over.
        long step = 0;
        double seconds = 0.0;
    };
    engine::Runtime* runtime = nullptr;
    long steps = 0;
    std::vector<Moment> asked;
    std::vector<Moment> answered;
    /// Answers handed over while the game was still inside Get: a frame that waited for the network.
    int answeredWhileAsking = 0;

    Moment Now() const {
        return Moment{steps, runtime ? runtime->time().unscaledTime : 0.0};
    }
    bool waiting() const { return asked.size() > answered.size(); }
};

/// Passes requests to a real client and writes down their moments in the journal.
class WatchedHttpClient : public platform::HttpClient {
public:
    WatchedHttpClient(std::unique_ptr<platform::HttpClient> inner, std::shared_ptr<HttpJournal> journal)
        : inner_(std::move(inner)), journal_(std::move(journal)) {}

    platform::HttpRequest Get(const std::string& url, Callback callback) override {
        journal_->asked.push_back(journal_->Now());
        const std::size_t before = journal_->answered.size();
        auto request = inner_->Get(url, [journal = journal_, callback](const platform::HttpResponse& response) {
            journal->answered.push_back(journal->Now());
            if (callback) callback(response);
        });
        if (journal_->answered.size() != before) ++journal_->answeredWhileAsking;
        return request;
    }
    /// The session pumps once at the start of each step, before the frame.
    void Pump() override {
        ++journal_->steps;
        inner_->Pump();
    }

private:
    std::unique_ptr<platform::HttpClient> inner_;
    std::shared_ptr<HttpJournal> journal_;
};

} // namespace testsupport
