// The advisors' sentences: the economist (128xx), the public-relations agent (129xx), the
// accountant (130xx) and the lawyer (131xx). The texts stand as the advisors have always said
// them, spelling included; nearly all end with a blank so that they join into one paragraph.
#include <iterator>

#include "platform/resource.h"

namespace {

// Pairs 46 sentences with the numbers they go by and hands them over as one table. Within a
// speaker's hundred the numbers run by subject, and the economist's go from low to high: 12801 to
// 12803 grade interest rates, 12804 to 12806 unemployment, 12807 to 12809 inflation and 12810 to
// 12812 the potential market. Each entry stores its own number, so the order of the lines does not
// set it. Text and number belong together: swapping the sentences of 12801 and 12803 would
// recommend borrowing under the number meant for high rates.
const StringResource adviceStrings[] = {
    {12801, "Interest rates are low. This is a good time to borrow money, if you need to. "},
    {12802, "Interest rates are moderately high. Think twice about borrowing money. "},
    {12803, "Interest rates are high. Don't borrow money if you can avoid it. "},
    {12804, "Unemployment is low and the economy is healthy. This is a good time to grow. "},
    {12805, "Unemployment is fairly high and the economy is unstable. Be careful about rapid growth. "},
    {12806, "Unemployment is high and the economy in a recession. Don't try to grow; keep costs down. "},
    {12807, "Inflation is low. Keep your inventory very small. "},
    {12808, "Inflation is moderate--a good sign. "},
    {12809, "Inflation is high. Build up your inventory, because costs are going up. "},
    {12810, "Because of your image and position, your potential market is small."},
    {12811, "Because of your image and position, your potential market is good."},
    {12812, "Because of your image and position, your potential market is very large. "},
    {12901, "Your market penetration is very low. Continue advertising to increase market share. "},
    {12902, "Penetration is fairley high. Think seriously about building a barrier to entry. "},
    {12903, "Market penetration is very high. Now you can increase gross margins--and profits. "},
    {12904, "Your market share is very small. Try to lower prices and improve your image. "},
    {12905, "You have a moderate market share. It will grow if you offer more than your competition. "},
    {12906, "Because of your enormous market share, you can increase gross margins to improve profits. "},
    {12907, "Your image is badly damaged. Increase Public Relations and Market Research or you will lose market share. "},
    {12908, "Your image is neither good nor bad. A boost in Public Relations and Market Research will improve your image. "},
    {12909, "You have a terrific image--your company and products are very popular. Just watch out for scandals. "},
    {13001, "Your business is close to bankruptcy. You must improve profit now. "},
    {13002, "Your Current Ratio is healthy. Be sure you have enough cash. "},
    {13003, "Your Current Ratio is good. Delay a public offering; your value is rising. "},
    {13004, "Your company is so new, I cannot advise you. "},
    {13005, "There are no internal control problems at this time. "},
    {13006, "Our audit shows embezzlement. You must put a stop to this now. "},
    {13007, "Your audit shows major embezzlement. Act now to save your business. "},
    {13008, "Employees are unproductive. You must fire some of them to stay in business. "},
    {13009, "Productivity is low. If this keeps up for long, you will go out of business. "},
    {13010, "Employees are not fully productive. If demand is down, you should consider layoffs. "},
    {13011, "Employees are at peak productivity. Be sure they are not overworked. "},
    {13012, "As a public company, you must be careful to remain profitable. "},
    {13013, "You cannot go public without three years of profits. "},
    {13014, "You have the option of going public. Above is our estimate of your company's value. "},
    {13101, "You could have avoided this lawsuit if you had purchased liability insurance. "},
    {13102, "Your liability insurance protects you from most lawsuits. "},
    {13103, "Your insurance can't protect you from every kind of legal liability. "},
    {13104, "Without liability insurance, you risk the damages of a lawsuit. "},
    {13105, "Property insurance would have replaced your inventory. "},
    {13106, "Your property insurance will replace destroyed inventories. "},
    {13107, "Even property insurance can't cover this loss. "},
    {13108, "Without property insurance, you risk the loss of some inventory. "},
    {13109, "As a public company, you should keep enough cash around to deal with stockholder lawsuits. "},
    {13110, "As a private company, your risk from stockholder lawsuits is low. "},
    {13111, "You should prepare for stockholder lawsuits like this one by keeping extra cash around. "},
};

}  // namespace

// The table is local to its source, so this function is the only way to it from outside.
// `registerGameResources` calls it through a declaration written by hand in register.cpp, not
// through a shared header, so a changed name or parameter list must be changed there too or the
// program will not link. The other string tables go to the same `registerStrings`; new numbers
// here should stay clear of theirs, such as the ticker's 12700 to 12719 and the remarks' 13201 to
// 13206.
void registerStringsAdvice() {
    // The length comes from the array's type, 12 + 9 + 14 + 11 = 46 entries at present, so an
    // added sentence is counted without further change.
    registerStrings(adviceStrings, std::size(adviceStrings));
}
