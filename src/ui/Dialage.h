#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/Widget.h"
#include "profile/Deals.h"

namespace mg {

struct CurrencyOffer;
struct UiContext;

/// Picks the icon beside a prompt's amount and, for the first two, the currency.
enum class PromptKind { None, Dollars, Gold, Medkit, Grenade };

/// What a prompt says, and what confirming it costs or buys.
struct PromptRecord {
    std::string text;
    PromptKind kind = PromptKind::None;
    std::optional<std::int64_t> amount;  ///< Shown; the deal charges it. After a real-money price, granted.
    std::optional<double> price;         ///< Makes confirming a real-money purchase of `payId`.
    int payId = 0;
    std::function<DealOutcome()> deal;  ///< What confirming buys, unless there is a price.
};

using PromptHandler = std::function<void(int promptId)>;

/// Captions, as label keys, and handlers for the confirm and the cancel button. A handler counts only together
/// with its caption.
struct PromptOptions {
    std::string btn1;
    std::string btn2;
    PromptHandler btn1Fun;
    PromptHandler btn2Fun;
};

/// The one prompt for questions, paid confirmations and toasts. It slides in above the windows and swallows all
/// touches, takes the payment itself, and hands the prompt's id to the handler that was in force when it opened,
/// however late the payment is answered.
class Dialage final {
public:
    static constexpr int kZOrder = 11;
    static constexpr int kToast = -1;    ///< Has no buttons, and goes after a second.
    static constexpr int kMessage = -2;  ///< Has no buttons, and stays.
    static constexpr int kNotice = -3;   ///< Has no buttons, and goes after time enough to read a few lines.
    static constexpr int kCurrencyOffer = 0;

    /// Only stores the context, whose managers need not exist yet.
    explicit Dialage(UiContext& ui);
    ~Dialage();
    Dialage(const Dialage&) = delete;
    Dialage& operator=(const Dialage&) = delete;

    /// Reads the layout and decodes its pictures now, for a screen that cannot afford that at its first prompt.
    void preload();

    /// Opens a prompt, unless one is shown. Answers whether it opened.
    bool setDiaDig(int promptId, PromptRecord record, PromptOptions options = {});
    /// Opens the ledger's offer for a balance that fell short.
    bool offer(const CurrencyOffer& pack);

    /// Installs the handler of the prompts opened from now on. Each screen installs its own when it shows.
    void setCallFuncs(PromptHandler handler) { screenHandler_ = std::move(handler); }
    /// Keeps the open prompt up after a confirm and calls this instead. The next prompt clears it.
    void setFunCall(PromptHandler handler);

    /// Slides in or out, in place of any slide under way. After a slide out `done` runs, and when `paid` is false
    /// the failure's follow-up opens: the purchase-failed toast, or the offer of the currency that fell short.
    void hideShowDia(bool show, bool paid = true, std::function<void()> done = {});

    /// True from the slide in until the slide out starts.
    bool isShown() const { return shown_; }
    bool isAsking() const { return shown_ && prompt_->id >= 0; }
    /// The id of the prompt that is shown.
    std::optional<int> shownId() const { return shown_ ? std::optional(prompt_->id) : std::nullopt; }

private:
    struct Prompt {
        int id = 0;
        PromptRecord record;
        PromptHandler onConfirm;
        PromptHandler onCancel;
        PromptHandler screenHandler;
        PromptHandler onConfirmClose;
        std::optional<std::int64_t> purchaseAskedAt;  ///< The step of a purchase that has no answer yet.
    };
    using PromptPtr = std::shared_ptr<Prompt>;

    void build();
    void initTouchEvent();
    /// Puts the panel away, with no buttons and their default captions.
    void setInitDia();
    void showButtons(const PromptOptions& options);
    void showRecord(const PromptRecord& record);
    void showAmount(const PromptRecord& record);
    double amountRowY() const;
    void confirm();
    void cancel();
    void purchase(const PromptPtr& prompt);
    void onPurchaseAnswer(const PromptPtr& prompt, bool paid);
    void finish(const PromptPtr& prompt, bool paid);
    void followUp(const PromptRecord& record);
    void tell(const PromptHandler& handler, int promptId) const;
    bool isOpen(const PromptPtr& prompt) const { return shown_ && prompt == prompt_; }

    UiContext& ui_;
    NodePtr layer_;
    Widget* panel_ = nullptr;
    PromptPtr prompt_ = std::make_shared<Prompt>();
    PromptHandler screenHandler_;
    ActionId slide_ = 0;
    bool shown_ = false;
};

}  // namespace mg
