/*
 * Builds three sets of offers: a first purchase bundle, gun bundles sold for real money, and
 * rewards for social actions. The paid offers carry a pay id and copy their price from the product
 * table, which must therefore be filled before them. The social offers copy their addresses from
 * the build's links instead, so a later change to those links does not reach them.
 */
#include "data/config/Offers.h"

#include "data/text/Strings.h"

namespace mg {

// Throws std::out_of_range when the product table lacks the pay id, which stops the construction
// of TotalData.
Table<FirstConfig> makeFirstConfigs(const Table<Product>& products) {
    constexpr int kPayId = 7;
    // The three lists are matched by position and must stay equally long, nine entries each: the
    // sixth, for example, is 5 medkits shown with "box.png".
    return {{.id = 1,
             .payid = kPayId,
             .buyRMB = products.at(kPayId).val5,
             .itemType = {8, 9, 10, 11, 12, item::kMedkit, item::kGrenade, item::kGold, item::kDollars},
             .itemValue = {3, 3, 3, 3, 3, 5, 5, 200, 10000},
             .iconPng = {"Arrow_6.png", "Arrow.png", "Arrow_1.png", "Arrow_2.png", "Arrow_3.png", "box.png",
                         "grenade_1.png", "gold.png", "cash.png"}}};
}

// Each offer ties a gun to a few extra items, whose ids, amounts and pictures are again matched by
// position. The first offer gives its medkits and grenades pictures that differ from those in the
// item table.
Table<LostConfig> makeLostConfigs(const Table<Product>& products) {
    Table<LostConfig> offers{
        {.id = 1,
         .buyGun = 6,
         .level = 4,
         .payid = 4,
         .costOldValue = 2.5,
         .giveItemType = {item::kMedkit, item::kGrenade},
         .giveItemValue = {2, 2},
         .giveItemPng = {"Arrow_17.png", "Arrow_16.png"}},
        {.id = 2,
         .buyGun = 10,
         .level = 6,
         .payid = 5,
         .costOldValue = 12,
         .giveItemType = {item::kGrenade, 8, 9},
         .giveItemValue = {3, 3, 3},
         .giveItemPng = {"grenade_1.png", "Arrow_6.png", "Arrow.png"}},
        {.id = 3,
         .buyGun = 11,
         .level = 8,
         .payid = 6,
         .costOldValue = 14,
         .giveItemType = {item::kGrenade, 8, 9},
         .giveItemValue = {3, 3, 3},
         .giveItemPng = {"grenade_1.png", "Arrow_6.png", "Arrow.png"}},
        {.id = 4,
         .buyGun = 14,
         .level = 10,
         .payid = 32,
         .costOldValue = 30,
         .giveItemType = {8, 9, 10, 11},
         .giveItemValue = {5, 5, 5, 5},
         .giveItemPng = {"Arrow_6.png", "Arrow.png", "Arrow_1.png", "Arrow_2.png"}},
        {.id = 5,
         .buyGun = 15,
         .level = 12,
         .payid = 33,
         .costOldValue = 70,
         .giveItemType = {8, 9, 10, 11},
         .giveItemValue = {5, 5, 5, 5},
         .giveItemPng = {"Arrow_6.png", "Arrow.png", "Arrow_1.png", "Arrow_2.png"}},
    };
    // The current price is taken from the catalogue, so it follows a change there, while
    // `costOldValue` is fixed in the rows above and has to be adjusted by hand. A pay id without a
    // product throws here.
    for (LostConfig& offer : offers) offer.costNewValue = products.at(offer.payid).val5;
    return offers;
}

// A row either spells out its text in `str` and sets `Language` to kEmptyText, or, for the two
// share offers, leaves `str` alone and names text 1710. Amounts repeated inside `str`, such as 15
// Gold Bars, do not follow `value`, so both must be edited together. The same goes for `info2` and
// `Repeat`: the two rows that say "once a day" are the ones that set it.
Table<OverseasConfig> makeOverseasConfigs(const Links& links) {
    constexpr int kShareText = 1710;
    return {
        {.id = 1,
         .name = "Facebook Like",
         .info2 = "Limited to once only",
         .type = Currency::Gold,
         .value = 15,
         .sdkid = SdkKind::FacebookLike,
         .str = "Like Us on Facebook and Get 15 Gold Bars for free.",
         .Language = Strings::kEmptyText,
         .str2 = links.facebookPage},
        {.id = 2,
         .name = "Facebook Share",
         .info2 = "Limited to once a day",
         .type = Currency::Dollars,
         .value = 3000,
         .Repeat = true,
         .sdkid = SdkKind::FacebookShare,
         .Language = kShareText,
         .str2 = links.share},
        {.id = 3,
         .name = "Facebook Friend invite",
         .info2 = "Limited to once a day",
         .type = Currency::Dollars,
         .value = 3000,
         .Repeat = true,
         .sdkid = SdkKind::FacebookInvite,
         .Link = true,
         .str = "Invite at least 5 friends on Facebook and get 3,000 dollars for free.",
         .Language = Strings::kEmptyText},
        {.id = 4,
         .name = "Twitter Follow",
         .info2 = "Limited to once only",
         .type = Currency::Gold,
         .value = 15,
         .sdkid = SdkKind::TwitterFollow,
         .str = "Follow Us on Twitter and Get 15 Gold Bars for free.",
         .Language = Strings::kEmptyText,
         .str2 = links.twitterAccount},
        {.id = 5,
         .name = "Twitter Share",
         .info2 = "Limited to once only",
         .type = Currency::Dollars,
         .value = 3000,
         .sdkid = SdkKind::TwitterShare,
         .Language = kShareText,
         .str2 = links.share + " #Marrowgate"},
        {.id = 6,
         .name = "Google Page Follow",
         .info2 = "Limited to once only",
         .type = Currency::Gold,
         .value = 15,
         .sdkid = SdkKind::GoogleFollow,
         .str = "Follow Us on Google+ and Get 15 Gold Bars for free.",
         .Language = Strings::kEmptyText,
         .str2 = links.googlePage},
    };
}

}  // namespace mg
