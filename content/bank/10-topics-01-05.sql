-- Topics 1 to 5: modules, questions and answers. Question ids of topic t run from t*1000+1;
-- t*1000+900 to 999 stay free for case-study questions. Answer ids are question id * 10 + n.

-- Topic 1
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (11, 1, 'Weight limits and axle loads', 1),
 (12, 1, 'Width, length and height', 2),
 (13, 1, 'Bridges and overhead hazards', 3);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1001, 11, 'What is the normal maximum gross weight of an articulated lorry with six axles in Great Britain?', '', 'A six-axle articulated lorry may weigh up to 44 tonnes, provided it meets the axle and suspension conditions. Fewer axles mean a lower limit, because each axle spreads the weight over the road.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10011, 1001, '38 tonnes', '', 0),
 (10012, 1001, '40 tonnes', '', 0),
 (10013, 1001, '44 tonnes', '', 1),
 (10014, 1001, '50 tonnes', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1002, 11, 'Where would you normally find the plate that shows the permitted gross and axle weights of your lorry for use in Great Britain?', '', 'The Ministry plate, fitted in the cab or on the chassis, shows the weights permitted in Great Britain. Check it whenever you take over a vehicle you do not know.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10021, 1002, 'On the Ministry plate fitted in the cab or on the chassis', '', 1),
 (10022, 1002, 'On the operator licence disc displayed in the windscreen', '', 0),
 (10023, 1002, 'On the driver card', '', 0),
 (10024, 1002, 'In the fuel receipt book', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1003, 11, 'Why does an overloaded axle matter even when the gross weight of the lorry is within its limit?', '', 'Each axle has its own limit because the road, the tyres, the suspension and the brakes on that axle are designed for a certain load. An overloaded axle damages the road and the vehicle and is an offence, whatever the total weight.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10031, 1003, 'It only matters when the lorry is driven on a motorway', '', 0),
 (10032, 1003, 'Each axle has its own legal limit, whatever the gross weight', '', 1),
 (10033, 1003, 'It uses a little more fuel but does no other harm', '', 0),
 (10034, 1003, 'It is only an offence if the lorry is also over its gross weight', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1004, 11, 'You have delivered part of your load from the rear of a rigid lorry. What could happen to the axle weights?', '', 'Taking weight off the back can move the share of the remaining load forward, so the front axle may end up over its limit although the lorry is lighter overall. Rearrange the load if you need to.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10041, 1004, 'Every axle will become lighter by the same amount', '', 0),
 (10042, 1004, 'The axle weights cannot change once the lorry has left the depot', '', 0),
 (10043, 1004, 'The front axle could be overloaded though the lorry is lighter', '', 1),
 (10044, 1004, 'The rear axle will always become overloaded', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1005, 11, 'Mark two answers: Who is responsible for making sure that a lorry is not overloaded when it is on the road?', '', 'The driver and the operator can both be prosecuted for an overloaded vehicle. The driver should never assume that whoever loaded the lorry got the weights right.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10051, 1005, 'The driver', '', 1),
 (10052, 1005, 'Only the person who loaded it', '', 0),
 (10053, 1005, 'The operator', '', 1),
 (10054, 1005, 'Only the customer receiving the goods', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1006, 11, 'Your lorry has a lift axle. When should it be lowered?', '', 'A lift axle may be raised when the lorry is empty or lightly loaded, to save tyre wear and fuel. Once the lorry carries a load it must be lowered, or the other axles may be overloaded.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10061, 1006, 'Only when the lorry is driven on a motorway', '', 0),
 (10062, 1006, 'Only when you need to reverse the lorry into a loading bay', '', 0),
 (10063, 1006, 'Only when the road is wet or icy', '', 0),
 (10064, 1006, 'When the lorry is loaded, so the axles share the weight', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1007, 11, 'What can a DVSA examiner do if a weighbridge check shows that your lorry is overloaded?', '', 'An overloaded lorry can be stopped from continuing until the excess weight has been removed, and the driver and operator can be prosecuted. The examiner can issue a prohibition on the spot.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10071, 1007, 'Nothing, as long as the overload is less than the weight of the fuel', '', 0),
 (10072, 1007, 'Prohibit the lorry from moving until the excess weight has been removed', '', 1),
 (10073, 1007, 'Only give advice, since weights are checked at the depot', '', 0),
 (10074, 1007, 'Let you carry on if you promise to drive slowly', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1008, 11, 'What is a sensible way to check the weight of a load of uncertain weight before starting your journey?', '', 'Paperwork can be wrong. A weighbridge, or an on-board weighing system where fitted, tells you the real gross and axle weights before you set off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10081, 1008, 'Look at how far the suspension has dropped', '', 0),
 (10082, 1008, 'Ask another driver to guess', '', 0),
 (10083, 1008, 'Use a weighbridge, or an on-board weighing system if fitted', '', 1),
 (10084, 1008, 'Drive a short distance and see how the lorry handles on bends', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1009, 11, 'What is the normal maximum gross weight of a rigid lorry with four axles?', '', 'A four-axle rigid lorry may normally weigh up to 32 tonnes, provided it meets the axle and suspension conditions; otherwise its limit is lower. Rigid lorries with fewer axles have lower limits.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10091, 1009, '26 tonnes', '', 0),
 (10092, 1009, '28 tonnes', '', 0),
 (10093, 1009, '30 tonnes', '', 0),
 (10094, 1009, '32 tonnes', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1010, 12, 'What is the maximum width allowed for most lorries, not counting the mirrors?', '', 'Most goods vehicles may be up to 2.55 metres wide. Mirrors and some other small fittings are not included in this figure.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10101, 1010, '2.30 metres', '', 0),
 (10102, 1010, '2.55 metres', '', 1),
 (10103, 1010, '2.75 metres', '', 0),
 (10104, 1010, '3.00 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1011, 12, 'A refrigerated lorry has thick insulated walls. What is its maximum permitted width?', '', 'Refrigerated bodies may be 2.60 metres wide, slightly more than other lorries, because their insulated walls are thicker.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10111, 1011, '2.50 metres', '', 0),
 (10112, 1011, '2.55 metres', '', 0),
 (10113, 1011, '2.60 metres', '', 1),
 (10114, 1011, '2.90 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1012, 12, 'What is the normal maximum overall length of an articulated lorry?', '', 'An articulated lorry may normally be up to 16.5 metres long. Approved longer semi-trailers are an exception, with their own rules.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10121, 1012, '16.5 metres', '', 1),
 (10122, 1012, '12 metres', '', 0),
 (10123, 1012, '18.75 metres', '', 0),
 (10124, 1012, '20 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1013, 12, 'What is the maximum overall length of a lorry and drawbar trailer combination?', '', 'A drawbar combination (a rigid lorry towing a trailer) may be up to 18.75 metres long, longer than an articulated lorry because it has two coupled bodies.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10131, 1013, '15 metres', '', 0),
 (10132, 1013, '16.5 metres', '', 0),
 (10133, 1013, '17 metres', '', 0),
 (10134, 1013, '18.75 metres', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1014, 12, 'Your lorry is more than 3 metres high. What must be shown in the cab?', '', 'Where a vehicle is more than 3 metres high, its maximum travelling height must be displayed in the cab where the driver can see it. It reminds you of the height when you meet a low bridge or other obstruction.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10141, 1014, 'The date when the tachograph was last calibrated and checked', '', 0),
 (10142, 1014, 'Its maximum travelling height, where the driver can see it', '', 1),
 (10143, 1014, 'The width of the trailer you usually tow', '', 0),
 (10144, 1014, 'The phone number of the nearest weighbridge', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1015, 12, 'Is there a general legal height limit for lorries on roads in Great Britain?', '', 'There is no general legal height limit in Great Britain, so many lorries are over 4 metres high. That is why you must know your own height and watch for low bridges and other overhead hazards.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10151, 1015, 'Yes, 4 metres for every lorry on every road in Great Britain', '', 0),
 (10152, 1015, 'Yes, 3 metres unless the lorry is refrigerated', '', 0),
 (10153, 1015, 'No, so you must know your own height and plan your route', '', 1),
 (10154, 1015, 'Only on motorways, where it is 5 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1016, 12, 'You have just coupled to a trailer you have not towed before. What should you do about the height shown in your cab?', '', 'Trailers differ in height, and the figure in the cab must match the combination you are driving. Measure or check the new trailer and update the height notice before you set off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10161, 1016, 'Nothing, the height of a lorry never changes', '', 0),
 (10162, 1016, 'Check the height of the new combination and update it', '', 1),
 (10163, 1016, 'Cover the notice until you return to the depot', '', 0),
 (10164, 1016, 'Only check it if you are going to drive abroad', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1017, 12, 'Why can the height of a lorry with air suspension change during a journey?', '', 'Air suspension can be raised or lowered, for example to meet a loading bay. If it is left raised, the vehicle is higher than you think, so return it to the normal ride height before driving.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10171, 1017, 'Air suspension makes the lorry lower on motorways', '', 0),
 (10172, 1017, 'Air suspension only affects the width of the lorry', '', 0),
 (10173, 1017, 'The height changes a great deal with the outside temperature', '', 0),
 (10174, 1017, 'It may have been raised for loading and not lowered again', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1018, 12, 'What is the normal maximum length of a rigid lorry?', '', 'A rigid lorry may normally be up to 12 metres long. Longer lengths are allowed only for combinations, such as an articulated lorry or a lorry towing a drawbar trailer.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10181, 1018, '10 metres', '', 0),
 (10182, 1018, '11 metres', '', 0),
 (10183, 1018, '12 metres', '', 1),
 (10184, 1018, '14 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1019, 13, 'You are approaching an arched bridge. The sign shows the maximum headroom. Where on the road is that headroom likely to be available?', '', 'On an arched bridge the full headroom is usually found only in the middle part of the road, between marked lines. You may need to wait until you can use the centre of the road safely.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10191, 1019, 'Close to the kerb on your side of the road', '', 0),
 (10192, 1019, 'In the middle of the road, between the marked lines', '', 1),
 (10193, 1019, 'Over the whole width of the road equally', '', 0),
 (10194, 1019, 'On the footpath side of the bridge', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1020, 13, 'Your lorry has struck a railway bridge. What should you do first, after stopping safely?', '', 'Trains may still be running over a damaged bridge. Call the railway using the number on the bridge identification plate, or the police, so that they can stop trains and check the bridge.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10201, 1020, 'Drive on if your lorry is not badly damaged', '', 0),
 (10202, 1020, 'Wait until the end of your shift and then tell your operator', '', 0),
 (10203, 1020, 'Phone the railway on the number on the bridge plate, or the police', '', 1),
 (10204, 1020, 'Check the bridge yourself and carry on if it looks sound', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1021, 13, 'Mark two answers: Where might you meet overhead hazards that are lower than your lorry?', '', 'Trees, cables, fuel station canopies, building entrances and the roofs of car parks can all be lower than a tall lorry. Look up as well as ahead when you enter a site or a narrow street.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10211, 1021, 'On the hard shoulder of a motorway', '', 0),
 (10212, 1021, 'At the canopy of a fuel station', '', 1),
 (10213, 1021, 'Under trees growing over a narrow road', '', 1),
 (10214, 1021, 'At a pelican crossing', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1022, 13, 'A bridge ahead has a sign showing a maximum gross weight that is less than the weight of your lorry. What should you do?', '', 'A weight limit on a bridge protects a weak structure. If your lorry is heavier than the figure on the sign, you must not cross it; find another route.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10221, 1022, 'Cross the bridge slowly in the centre', '', 0),
 (10222, 1022, 'Cross it if no other vehicle is on it', '', 0),
 (10223, 1022, 'Do not cross it, and use another route', '', 1),
 (10224, 1022, 'Cross it only if your lorry is empty', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1023, 13, 'Your lorry is 4.3 metres high. A sign warns of a bridge ahead with 4.2 metres of headroom. What should you do?', '', 'Your vehicle will not fit under the bridge, so turn off onto a suitable route before you reach it. Planning your route with your vehicle height in mind avoids being trapped in a road you cannot leave.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10231, 1023, 'Drive under it slowly, keeping to the middle of the road', '', 0),
 (10232, 1023, 'Let some air out of the tyres to lower the lorry', '', 0),
 (10233, 1023, 'Turn off onto another suitable route before you reach the bridge', '', 1),
 (10234, 1023, 'Carry on, because the height on the sign allows a safety margin', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1024, 13, 'You are about to raise the body of a tipper lorry on a building site. What should you check above you first?', '', 'A raised tipper body or crane arm can reach overhead power lines, and touching one can kill. Check overhead before raising anything, and keep well clear of cables.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10241, 1024, 'That the sun will not be in your eyes', '', 0),
 (10242, 1024, 'That there are no overhead power lines or cables', '', 1),
 (10243, 1024, 'That no rain is forecast for the next hour', '', 0),
 (10244, 1024, 'That your mirrors have been folded in', '', 0);

-- Topic 2
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (21, 2, 'Driving limits and breaks', 1),
 (22, 2, 'Daily and weekly rest', 2),
 (23, 2, 'Tachographs', 3),
 (24, 2, 'Working time', 4);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2001, 21, 'Under the EU drivers'' hours rules, which cover most lorry driving in Great Britain, what is the longest you may drive before you must take a break?', '', 'After 4 hours 30 minutes of driving you must take a break of at least 45 minutes, unless you start a rest period. The break can be taken in two parts.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20011, 2001, '3 hours', '', 0),
 (20012, 2001, '4 hours', '', 0),
 (20013, 2001, '4 hours 30 minutes', '', 1),
 (20014, 2001, '6 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2002, 21, 'You have driven for 4 hours 30 minutes. How long must your break be, if you take it all at once?', '', 'A single break of at least 45 minutes is needed after 4 hours 30 minutes of driving. During a break you must not drive or do any other work.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20021, 2002, '15 minutes', '', 0),
 (20022, 2002, '30 minutes', '', 0),
 (20023, 2002, '45 minutes', '', 1),
 (20024, 2002, '60 minutes', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2003, 21, 'You want to split your 45-minute break into two parts. How must it be split?', '', 'A split break must be a period of at least 15 minutes followed by one of at least 30 minutes, so that the whole 45 minutes has been taken by the time you reach 4 hours 30 minutes of driving. Taking 30 minutes first and 15 minutes second does not meet the rule.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20031, 2003, 'At least 15 minutes first, then at least 30 minutes', '', 1),
 (20032, 2003, 'At least 30 minutes first, then at least 15 minutes', '', 0),
 (20033, 2003, 'Three breaks of 15 minutes each', '', 0),
 (20034, 2003, 'Any two breaks adding up to 45 minutes, in any order', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2004, 21, 'What is the normal maximum daily driving time under the EU drivers'' hours rules?', '', 'Daily driving is normally limited to 9 hours. It may be extended to 10 hours, but no more than twice in a week.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20041, 2004, '8 hours', '', 0),
 (20042, 2004, '9 hours', '', 1),
 (20043, 2004, '10 hours', '', 0),
 (20044, 2004, '11 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2005, 21, 'How many times in a week may you extend your daily driving time to 10 hours?', '', 'The 9-hour daily driving limit may be extended to 10 hours no more than twice in a fixed week, which runs from 00:00 on Monday to 24:00 on Sunday.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20051, 2005, 'Never', '', 0),
 (20052, 2005, 'Once', '', 0),
 (20053, 2005, 'Twice', '', 1),
 (20054, 2005, 'Every day, as long as you take longer breaks', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2006, 21, 'What is the most you may drive in a single fixed week under the EU drivers'' hours rules?', '', 'Weekly driving must not exceed 56 hours, and you must also keep within 90 hours in any two consecutive weeks. Driving 56 hours one week leaves only 34 hours for the next.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20061, 2006, '48 hours', '', 0),
 (20062, 2006, '56 hours', '', 1),
 (20063, 2006, '60 hours', '', 0),
 (20064, 2006, '90 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2007, 21, 'What is the most you may drive in any two consecutive fixed weeks?', '', 'Total driving in any two consecutive weeks must not exceed 90 hours. This means that you cannot drive the 56-hour weekly maximum two weeks in a row.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20071, 2007, '56 hours', '', 0),
 (20072, 2007, '80 hours', '', 0),
 (20073, 2007, '90 hours', '', 1),
 (20074, 2007, '112 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2008, 21, 'Mark two answers: Which of these count as a break from driving under the drivers'' hours rules?', '', 'A break is time in which you do no driving and no other work, and can use the time freely. Loading, unloading and cleaning the vehicle are other work, not a break.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20081, 2008, 'Having a meal in the cafe at a truck stop', '', 1),
 (20082, 2008, 'Helping to unload your lorry', '', 0),
 (20083, 2008, 'Resting in the cab with the vehicle parked', '', 1),
 (20084, 2008, 'Washing the lorry at the depot', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2009, 22, 'What is the minimum regular daily rest period under the EU drivers'' hours rules?', '', 'A regular daily rest is at least 11 hours. It can be reduced to 9 hours a limited number of times, or taken in two parts of 3 and 9 hours.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20091, 2009, '8 hours', '', 0),
 (20092, 2009, '9 hours', '', 0),
 (20093, 2009, '10 hours', '', 0),
 (20094, 2009, '11 hours', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2010, 22, 'How many times between two weekly rest periods may you reduce your daily rest to 9 hours?', '', 'A reduced daily rest of at least 9 hours may be taken no more than three times between any two weekly rest periods. It does not have to be made up later.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20101, 2010, 'Once', '', 0),
 (20102, 2010, 'Twice', '', 0),
 (20103, 2010, 'Three times', '', 1),
 (20104, 2010, 'As often as you like', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2011, 22, 'You want to take your daily rest in two parts. How must it be split?', '', 'A split daily rest must be at least 3 hours followed later by at least 9 hours, making at least 12 hours in all. The 3-hour part must come first.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20111, 2011, 'At least 6 hours and then at least 6 hours', '', 0),
 (20112, 2011, 'At least 3 hours first, then at least 9 hours', '', 1),
 (20113, 2011, 'At least 9 hours first, then at least 2 hours', '', 0),
 (20114, 2011, 'Any two parts adding up to 11 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2012, 22, 'What is the minimum length of a regular weekly rest period?', '', 'A regular weekly rest is at least 45 hours. A reduced weekly rest of at least 24 hours is allowed under conditions, and the reduction must be made up later.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20121, 2012, '24 hours', '', 0),
 (20122, 2012, '36 hours', '', 0),
 (20123, 2012, '45 hours', '', 1),
 (20124, 2012, '48 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2013, 22, 'What is the shortest reduced weekly rest period allowed?', '', 'A weekly rest may be reduced to 24 hours, but in any two consecutive weeks you need at least two regular weekly rests, or one regular and one reduced. The hours cut must be made up in one go within three weeks.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20131, 2013, '9 hours', '', 0),
 (20132, 2013, '24 hours', '', 1),
 (20133, 2013, '36 hours', '', 0),
 (20134, 2013, '45 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2014, 22, 'You took a reduced weekly rest of 30 hours. What must you do about the 15 hours you did not take?', '', 'The reduction must be compensated by an equivalent period of rest, taken in one block and attached to another rest of at least 9 hours, before the end of the third week after the week in question.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20141, 2014, 'Nothing, a reduced weekly rest never needs to be made up', '', 0),
 (20142, 2014, 'Work 15 hours less than usual during the following week', '', 0),
 (20143, 2014, 'Make it up the next day by starting work 15 hours later, whatever rest you take', '', 0),
 (20144, 2014, 'Add it, in one block, to another rest of at least 9 hours within the next three weeks', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2015, 22, 'When must your weekly rest period start at the latest?', '', 'A weekly rest must start no later than the end of six 24-hour periods from the end of the previous weekly rest. In practice this means you cannot work more than six days in a row without a weekly rest.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20151, 2015, 'By the end of seven 24-hour periods after the last weekly rest', '', 0),
 (20152, 2015, 'By the end of six 24-hour periods after the last weekly rest', '', 1),
 (20153, 2015, 'As soon as you have driven 56 hours in the week', '', 0),
 (20154, 2015, 'Whenever your operator decides it should start', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2016, 22, 'Your regular daily rest is taken while your lorry travels on a ferry, and you have a sleeping berth. How may the rest be interrupted?', '', 'A regular daily rest taken on a ferry or train may be interrupted no more than twice, by other activities lasting no more than one hour in total, as long as you have access to a bunk or couchette.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20161, 2016, 'It may not be interrupted at all', '', 0),
 (20162, 2016, 'As often as needed to move the lorry on and off', '', 0),
 (20163, 2016, 'Once, for up to three hours', '', 0),
 (20164, 2016, 'No more than twice, for no more than one hour in total', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2017, 23, 'What must you do with your digital tachograph driver card?', '', 'The driver card is personal to you. You may hold only one, you must not let anyone else use it, and you must insert it in the tachograph of any vehicle you drive that needs one.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20171, 2017, 'Leave it in the lorry for the next driver to use', '', 0),
 (20172, 2017, 'Use it only yourself, in every vehicle you drive that needs it', '', 1),
 (20173, 2017, 'Hand it to your operator at the start of each week', '', 0),
 (20174, 2017, 'Use it only when you are driving abroad', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2018, 23, 'Under the rules in Great Britain, a DVSA examiner stops you. Which records must you be able to show?', '', 'You must be able to produce your records for the current day and the previous 28 days: your driver card, any printouts and any analogue charts used in that time, and any manual records you made.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20181, 2018, 'Only today''s records', '', 0),
 (20182, 2018, 'The current day and the previous 7 days', '', 0),
 (20183, 2018, 'The current day and the previous 28 days', '', 1),
 (20184, 2018, 'The current day and the previous 12 months', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2019, 23, 'You did other work at the depot before taking out a lorry with a digital tachograph. How should that work be recorded?', '', 'Work done away from the vehicle must be shown on your record. Enter it as a manual entry when you insert your card, so that your record covers the whole day.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20191, 2019, 'It does not need to be recorded', '', 0),
 (20192, 2019, 'Write it in the vehicle defect book', '', 0),
 (20193, 2019, 'Leave your card in the tachograph overnight to cover it', '', 0),
 (20194, 2019, 'Add it as a manual entry when you insert your card', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2020, 23, 'Your driver card has been stolen. What should you do?', '', 'Report it to DVLA within 7 days and apply for a replacement; a stolen card should also be reported to the police. Meanwhile you may drive for up to 15 days if you make printouts at the start and end of each day, write your details on them and sign them.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20201, 2020, 'Borrow a colleague''s card until your replacement arrives', '', 0),
 (20202, 2020, 'Drive without a card and tell DVLA when your licence is next renewed', '', 0),
 (20203, 2020, 'Put an analogue chart into the digital tachograph each day instead', '', 0),
 (20204, 2020, 'Report it to DVLA and make signed printouts at the start and end of each day', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2021, 23, 'The digital tachograph in your lorry develops a fault during a journey. What should you do?', '', 'When the tachograph is faulty you must keep a record by hand, on a printout or a temporary sheet, showing your activities and your details. Report the fault so it can be repaired as soon as possible.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20211, 2021, 'Record your activities by hand or on printouts, and report the fault', '', 1),
 (20212, 2021, 'Stop recording anything until the tachograph has been repaired', '', 0),
 (20213, 2021, 'Remove the fuse so the fault message stops', '', 0),
 (20214, 2021, 'Keep a note of your activities on your mobile phone only', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2022, 23, 'Mark two answers: Which details must you write on an analogue tachograph chart before you start driving?', '', 'The centre field of an analogue chart must show your name, the date and place where you start, the vehicle registration number and the odometer reading at the start. Fill it in before you move off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20221, 2022, 'Your surname and first name', '', 1),
 (20222, 2022, 'Your date of birth', '', 0),
 (20223, 2022, 'The odometer reading at the start', '', 1),
 (20224, 2022, 'The name of your customer', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2023, 23, 'Mark two answers: You are using a digital tachograph. Which activities must you select on the mode switch yourself?', '', 'Driving is recorded automatically when the vehicle moves. You must select other work, periods of availability and breaks or rest yourself, or your record will be wrong.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20231, 2023, 'Driving', '', 0),
 (20232, 2023, 'Other work', '', 1),
 (20233, 2023, 'Breaks and rest', '', 1),
 (20234, 2023, 'Vehicle speed', '', 0),
 (20235, 2023, 'Distance travelled', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2024, 24, 'Under the Road Transport Working Time rules, what is the limit on your average weekly working time?', '', 'Working time must not average more than 48 hours a week, normally over a 17-week reference period. In any single week you may work up to 60 hours, as long as the average is kept.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20241, 2024, '40 hours', '', 0),
 (20242, 2024, '48 hours', '', 1),
 (20243, 2024, '56 hours', '', 0),
 (20244, 2024, '60 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2025, 24, 'What is the most working time allowed in any single week under the Working Time rules?', '', 'You may work up to 60 hours in one week, provided your average over the reference period stays at 48 hours or less.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20251, 2025, '48 hours', '', 0),
 (20252, 2025, '56 hours', '', 0),
 (20253, 2025, '60 hours', '', 1),
 (20254, 2025, '72 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2026, 24, 'Under the Working Time rules, how long must you stop for if you work between 6 and 9 hours in a day?', '', 'You must not work more than 6 hours without a break. If you work between 6 and 9 hours you need at least 30 minutes of breaks; over 9 hours you need at least 45 minutes. Each break must be at least 15 minutes long.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20261, 2026, '10 minutes', '', 0),
 (20262, 2026, '15 minutes', '', 0),
 (20263, 2026, '30 minutes', '', 1),
 (20264, 2026, '60 minutes', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2027, 24, 'Your working day will be longer than 9 hours. What total break time do the Working Time rules require?', '', 'Over 9 hours of work needs at least 45 minutes of breaks, made up of periods of at least 15 minutes each. A break taken under the drivers'' hours rules can also count towards this.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20271, 2027, '15 minutes', '', 0),
 (20272, 2027, '30 minutes', '', 0),
 (20273, 2027, '45 minutes', '', 1),
 (20274, 2027, '90 minutes', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2028, 24, 'If you do any night work, what is the limit on your working time in each 24-hour period, unless an agreement allows more?', '', 'When night work is done, working time must not exceed 10 hours in any 24-hour period, unless a collective or workforce agreement extends it. Night time for goods vehicle drivers covers the hours between midnight and 4 am.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20281, 2028, '8 hours', '', 0),
 (20282, 2028, '10 hours', '', 1),
 (20283, 2028, '12 hours', '', 0),
 (20284, 2028, '13 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (2029, 24, 'Which of these is working time under the Working Time rules?', '', 'Working time includes driving and other work such as loading, unloading, cleaning, checking the vehicle and paperwork. Breaks, rest and periods of availability are not working time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (20291, 2029, 'A rest period taken at home', '', 0),
 (20292, 2029, 'A break taken in a cafe', '', 0),
 (20293, 2029, 'Loading and unloading the lorry', '', 1),
 (20294, 2029, 'Time spent asleep in your bed at home', '', 0),
 (20295, 2029, 'Waiting at home for a call to come in to work', '', 0);

-- Topic 3
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (31, 3, 'Air brakes and warnings', 1),
 (32, 3, 'Endurance brakes and ABS', 2),
 (33, 3, 'Skids and jack-knifing', 3),
 (34, 3, 'Stopping distances', 4);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3001, 31, 'A low air pressure warning lights up while you are driving. What should you do?', '', 'The warning means there may not be enough air for the brakes to work properly. Stop as soon as it is safe and do not drive on until the fault has been found and the pressure is normal.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30011, 3001, 'Carry on to the end of your journey and report it then', '', 0),
 (30012, 3001, 'Pump the brake pedal hard until the light goes out', '', 0),
 (30013, 3001, 'Stop as soon as it is safe and have the fault put right', '', 1),
 (30014, 3001, 'Drive faster to build up pressure', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3002, 31, 'You start the engine of a lorry with air brakes and the low pressure warning is showing. What should you do?', '', 'The system needs time to build up pressure after the vehicle has stood. Wait until the warning has gone out and the gauges show normal pressure before you move off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30021, 3002, 'Wait until the warning goes out and the pressure is normal', '', 1),
 (30022, 3002, 'Move off gently, as the warning always goes out after a short distance', '', 0),
 (30023, 3002, 'Release the parking brake to help the pressure build', '', 0),
 (30024, 3002, 'Switch the engine off and on again until the warning goes out', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3003, 31, 'Why should water be drained from the air tanks of a braking system?', '', 'Air from the compressor carries moisture that condenses in the tanks. Water can corrode the system and, in cold weather, freeze in the valves and lines and stop the brakes working properly.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30031, 3003, 'To make the tanks lighter to carry', '', 0),
 (30032, 3003, 'Water can freeze in the valves or corrode the system', '', 1),
 (30033, 3003, 'Because the law requires the tanks to be empty when parked', '', 0),
 (30034, 3003, 'To increase the air pressure in the tanks', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3004, 31, 'You hear a hissing of air from the brake system when you stop. What could this mean?', '', 'A hissing sound often means an air leak. A leak can lower the pressure the brakes rely on, so find the cause and have it repaired before continuing.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30041, 3004, 'The brakes are working normally and there is nothing to do', '', 0),
 (30042, 3004, 'The retarder is switched on', '', 0),
 (30043, 3004, 'The air tanks have been drained', '', 0),
 (30044, 3004, 'There may be an air leak that needs to be found and repaired', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3005, 31, 'What happens to the spring brakes of a lorry if the air pressure in the system falls too low?', '', 'Spring brakes are held off by air pressure. If the pressure falls too low, the springs apply the brakes, which can bring the vehicle to a stop. That is why low pressure warnings come on first.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30051, 3005, 'They release, so the lorry can roll freely', '', 0),
 (30052, 3005, 'They apply automatically', '', 1),
 (30053, 3005, 'They have no effect on the vehicle', '', 0),
 (30054, 3005, 'They switch the engine off', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3006, 31, 'On a lorry with a three-line coupling, which air line is normally coloured red?', '', 'The red line is the emergency, or supply, line. The yellow line is the service, or control, line and a blue line, where fitted, is the auxiliary line.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30061, 3006, 'The service line', '', 0),
 (30062, 3006, 'The auxiliary line', '', 0),
 (30063, 3006, 'The emergency line', '', 1),
 (30064, 3006, 'The suspension line', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3007, 31, 'You are about to uncouple a semi-trailer. What should you do before disconnecting the air lines?', '', 'Apply the trailer parking brake before disconnecting anything. The emergency brake that comes on when the red line is disconnected depends on air that can leak away, so it must not be relied on to hold the trailer.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30071, 3007, 'Raise the fifth wheel release handle', '', 0),
 (30072, 3007, 'Apply the trailer parking brake', '', 1),
 (30073, 3007, 'Release the tractor parking brake', '', 0),
 (30074, 3007, 'Drain the air tanks of the tractor', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3008, 31, 'Mark two answers: Which checks should you make on the brakes before moving off at the start of your shift?', '', 'Check that the gauges show normal pressure and the warnings have gone out, and test the brakes as you move off at low speed. Report any fault before driving on the road.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30081, 3008, 'Check that the air pressure gauges show normal readings and the warning lights are out', '', 1),
 (30082, 3008, 'Check that the retarder is switched off', '', 0),
 (30083, 3008, 'Test the brakes at low speed as soon as you move off', '', 1),
 (30084, 3008, 'Check the brake lights only if it is dark', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3009, 32, 'Why are endurance brakes, such as retarders and exhaust brakes, fitted to lorries?', '', 'Endurance brakes slow the vehicle without using the service brakes. On long downhill stretches they keep the speed down, so the service brakes stay cool and ready for when they are needed.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30091, 3009, 'To allow the lorry to stop in a shorter distance in an emergency', '', 0),
 (30092, 3009, 'To hold the lorry still when it is parked', '', 0),
 (30093, 3009, 'To control speed on long descents without overheating the service brakes', '', 1),
 (30094, 3009, 'To save fuel when driving uphill', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3010, 32, 'What is brake fade?', '', 'Brake fade is loss of braking power when the brakes overheat, usually from constant use on a long descent. Choosing a lower gear early and using the endurance brake helps prevent it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30101, 3010, 'Brake linings wearing down evenly over many miles', '', 0),
 (30102, 3010, 'A loss of braking power because the brakes have overheated', '', 1),
 (30103, 3010, 'The brake lights becoming dim as the bulbs age', '', 0),
 (30104, 3010, 'Air pressure building up too quickly', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3011, 32, 'You are driving on an icy road. Why should you take care when using a retarder?', '', 'A retarder acts on the driven wheels. On a slippery surface it can make them lose grip or lock, causing a skid or a jack-knife, so some retarders should be switched off or used very gently in such conditions.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30111, 3011, 'It will not work when the air is very cold', '', 0),
 (30112, 3011, 'It uses a lot more fuel on icy roads', '', 0),
 (30113, 3011, 'It can cause the driven wheels to lose grip and skid', '', 1),
 (30114, 3011, 'It stops the ABS from working properly', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3012, 32, 'What does an anti-lock braking system (ABS) do when you brake hard?', '', 'ABS stops the wheels from locking under heavy braking, which lets you keep steering. It does not remove the need to brake in good time, and it may not shorten the stopping distance.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30121, 3012, 'It always shortens the stopping distance', '', 0),
 (30122, 3012, 'It stops the wheels locking, so you can still steer', '', 1),
 (30123, 3012, 'It applies the parking brake automatically', '', 0),
 (30124, 3012, 'It means you can safely leave a smaller gap in front', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3013, 32, 'The ABS warning light stays on after you have moved off. What does this mean?', '', 'A warning that stays on shows a fault in the anti-lock system. The normal brakes will still work, but the wheels may lock under hard braking, so get it checked as soon as possible.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30131, 3013, 'The service brakes will not work at all', '', 0),
 (30132, 3013, 'The trailer air lines have come uncoupled', '', 0),
 (30133, 3013, 'The system is working normally and is still warming up', '', 0),
 (30134, 3013, 'There is a fault in the ABS, so have it checked soon', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3014, 32, 'Mark two answers: You are approaching a long, steep downhill stretch. What should you do?', '', 'Select a lower gear before you start going down, so the engine helps to hold the speed, and use the endurance brake. Constant use of the service brake can overheat it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30141, 3014, 'Select a lower gear before the descent begins', '', 1),
 (30142, 3014, 'Put the gear lever in neutral to save fuel', '', 0),
 (30143, 3014, 'Use the endurance brake to help control your speed', '', 1),
 (30144, 3014, 'Keep the footbrake on lightly all the way down', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3015, 33, 'What is the most common cause of a skid?', '', 'Most skids are caused by the driver: braking, accelerating or steering too harshly for the conditions. Driving smoothly and at a suitable speed keeps the tyres gripping.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30151, 3015, 'A trailer that has been loaded badly', '', 0),
 (30152, 3015, 'The driver braking, accelerating or steering too harshly', '', 1),
 (30153, 3015, 'Tyres inflated to the correct pressure', '', 0),
 (30154, 3015, 'Driving with dipped headlights on in daylight', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3016, 33, 'What is a jack-knife?', '', 'In a jack-knife the drive wheels of the tractor lose grip, and the trailer pushes the tractor round so that the two fold towards each other. It often follows braking hard on a bend or on a slippery road.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30161, 3016, 'The trailer swinging out on a bend because it is overloaded', '', 0),
 (30162, 3016, 'The brakes of the trailer failing completely', '', 0),
 (30163, 3016, 'The trailer pushing the tractor round until the two fold together', '', 1),
 (30164, 3016, 'The lorry tipping over sideways on a roundabout', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3017, 33, 'When is an articulated lorry most likely to jack-knife?', '', 'An empty or lightly loaded lorry has less weight on the drive wheels, so they lose grip more easily. Braking hard, especially on a bend or slippery road, is a common trigger.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30171, 3017, 'When it is fully loaded and driving in a straight line', '', 0),
 (30172, 3017, 'When it is empty or lightly loaded and braked hard on a bend', '', 1),
 (30173, 3017, 'When it is travelling slowly uphill in a low gear', '', 0),
 (30174, 3017, 'When its tyres are at the correct pressures', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3018, 33, 'How can you reduce the risk of jack-knifing?', '', 'Plan ahead so you can brake early and gently, and do most of your braking in a straight line before a bend. Harsh braking, particularly when the lorry is empty, is the main cause.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30181, 3018, 'Brake firmly on the bend itself, not before it', '', 0),
 (30182, 3018, 'Brake early and gently, in a straight line where possible', '', 1),
 (30183, 3018, 'Always drive with the trailer empty', '', 0),
 (30184, 3018, 'Use the parking brake to slow down on bends', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3019, 33, 'Your lorry has ABS. You need to stop in an emergency. What should you do?', '', 'With ABS, brake firmly and keep your foot down; do not pump the pedal. The system prevents the wheels locking so you can steer around a hazard.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30191, 3019, 'Pump the brake pedal rapidly until you stop', '', 0),
 (30192, 3019, 'Pull on the parking brake hard and steer', '', 0),
 (30193, 3019, 'Brake gently and switch the ABS off first', '', 0),
 (30194, 3019, 'Brake firmly, keep your foot down and steer if needed', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3020, 33, 'What can cause the trailer of an articulated lorry to swing out sideways when braking?', '', 'If the wheels of the trailer lock under heavy braking, the trailer loses grip and can swing out to the side. Braking progressively, and in good time, keeps the wheels turning.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30201, 3020, 'The tractor unit having too much fuel in its tanks', '', 0),
 (30202, 3020, 'The wheels of the trailer locking under heavy braking', '', 1),
 (30203, 3020, 'Driving in a low gear', '', 0),
 (30204, 3020, 'The fifth wheel being greased', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3021, 34, 'In good conditions, what is the minimum gap you should leave behind the vehicle in front on a fast road?', '', 'A gap of at least two seconds is a minimum on a fast, dry road. A large vehicle needs more distance to stop, so leaving more than this is safer, and in the wet the gap should be at least doubled.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30211, 3021, 'Half a second', '', 0),
 (30212, 3021, 'One second', '', 0),
 (30213, 3021, 'At least two seconds', '', 1),
 (30214, 3021, 'The length of your lorry', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3022, 34, 'By how much should you increase the gap in front of you on a wet road?', '', 'On a wet road, stopping distances can be at least double those on a dry road, so leave at least twice the gap you would in the dry.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30221, 3022, 'It does not need to change', '', 0),
 (30222, 3022, 'By a quarter', '', 0),
 (30223, 3022, 'At least double it', '', 1),
 (30224, 3022, 'By one car length', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3023, 34, 'How much longer can your stopping distance be on an icy road than on a dry one?', '', 'On ice, braking distances can be as much as ten times longer than on a dry road. Drive slowly, use the highest suitable gear, and avoid harsh braking and steering.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30231, 3023, 'Twice as long', '', 0),
 (30232, 3023, 'Three times as long', '', 0),
 (30233, 3023, 'Five times as long', '', 0),
 (30234, 3023, 'Up to ten times as long', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3024, 34, 'Your speed doubles. What happens to your braking distance?', '', 'Braking distance increases with the square of the speed, so doubling your speed makes it about four times as long. This is why a small rise in speed makes a big difference.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30241, 3024, 'It stays about the same', '', 0),
 (30242, 3024, 'It becomes about twice as long', '', 0),
 (30243, 3024, 'It becomes about four times as long', '', 1),
 (30244, 3024, 'It becomes about half as long', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3025, 34, 'Mark two answers: Which of these can make your thinking distance longer?', '', 'Thinking distance is the distance travelled before you react. Tiredness and alcohol slow your reactions, so you travel further before you even start to brake.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30251, 3025, 'Being tired', '', 1),
 (30252, 3025, 'Having new tyres fitted', '', 0),
 (30253, 3025, 'Having drunk alcohol', '', 1),
 (30254, 3025, 'Driving an empty lorry', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (3026, 34, 'You are driving a loaded lorry downhill. How will this affect your stopping distance compared with a level road?', '', 'Going downhill, gravity acts with the vehicle''s weight to keep it moving, so the brakes have more to do and the stopping distance increases. Slow down and use a lower gear.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (30261, 3026, 'It will be shorter', '', 0),
 (30262, 3026, 'It will be the same', '', 0),
 (30263, 3026, 'It will be longer', '', 1),
 (30264, 3026, 'It will only change in the wet', '', 0);

-- Topic 4
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (41, 4, 'Alcohol and drugs', 1),
 (42, 4, 'Fatigue', 2),
 (43, 4, 'Eyesight and medical standards', 3),
 (44, 4, 'Attitude and distractions', 4);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4001, 41, 'What is the legal alcohol limit for driving in England and Wales, measured in breath?', '', 'In England and Wales the limit is 35 micrograms of alcohol in 100 millilitres of breath. Scotland has a lower limit of 22 micrograms. The only safe amount before driving is none.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40011, 4001, '22 micrograms per 100 millilitres', '', 0),
 (40012, 4001, '35 micrograms per 100 millilitres', '', 1),
 (40013, 4001, '50 micrograms per 100 millilitres', '', 0),
 (40014, 4001, '80 micrograms per 100 millilitres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4002, 41, 'How does the drink-drive limit in Scotland compare with the limit in England and Wales?', '', 'Scotland has lower limits: 22 micrograms per 100 millilitres of breath and 50 milligrams per 100 millilitres of blood, against 35 and 80 in England and Wales.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40021, 4002, 'It is the same', '', 0),
 (40022, 4002, 'It is higher', '', 0),
 (40023, 4002, 'It is lower', '', 1),
 (40024, 4002, 'There is no limit for professional drivers in Scotland', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4003, 41, 'You drank a lot of alcohol at a party last night. You are due to drive your lorry early this morning. What should you do?', '', 'Alcohol can stay in your body well into the next day, and you could still be over the limit or impaired. Do not drive until you are sure it has left your system; only time gets rid of it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40031, 4003, 'Drink several cups of coffee and then drive', '', 0),
 (40032, 4003, 'Have a cold shower and then drive', '', 0),
 (40033, 4003, 'Drive, but keep to lower speeds', '', 0),
 (40034, 4003, 'Not drive until you are sure the alcohol has left your body', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4004, 41, 'Which of these will help to remove alcohol from your body?', '', 'Your body removes alcohol at a fairly fixed rate and nothing speeds it up. Coffee, food, fresh air and sleep may make you feel better, but you can still be over the limit.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40041, 4004, 'Strong coffee', '', 0),
 (40042, 4004, 'Fresh air', '', 0),
 (40043, 4004, 'Eating a large meal', '', 0),
 (40044, 4004, 'Only the passing of time', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4005, 41, 'Your doctor has prescribed a medicine for you. What should you do before driving?', '', 'Some medicines cause drowsiness or slow reactions. Read the information leaflet and ask your doctor or pharmacist whether it is safe to drive a large vehicle while taking it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40051, 4005, 'Check the leaflet, and ask your doctor or pharmacist if it is safe', '', 1),
 (40052, 4005, 'Drive as normal, because prescribed medicines never affect driving', '', 0),
 (40053, 4005, 'Take a double dose so it works faster', '', 0),
 (40054, 4005, 'Only drive at night when the roads are quiet', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4006, 41, 'Mark two answers: How can illegal drugs affect your driving?', '', 'Drugs can slow your reactions, distort your judgement of speed and distance, and make you overconfident. Their effects can last for many hours, and driving with certain drugs in your blood is an offence.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40061, 4006, 'They can slow your reactions', '', 1),
 (40062, 4006, 'They always make you more careful', '', 0),
 (40063, 4006, 'They can affect your judgement of speed and distance', '', 1),
 (40064, 4006, 'They improve your concentration on long journeys', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4007, 41, 'You have taken a cold remedy bought from a chemist. It may make you drowsy. What should you do?', '', 'Medicines bought over the counter can also cause drowsiness. If the label warns that it may make you drowsy, do not drive a lorry until its effect has worn off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40071, 4007, 'Drive, as long as you open the window', '', 0),
 (40072, 4007, 'Drive, because medicines from a chemist are always safe', '', 0),
 (40073, 4007, 'Not drive until the effect has worn off', '', 1),
 (40074, 4007, 'Drive only on motorways', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4008, 41, 'In Great Britain, which is true about driving with certain illegal drugs in your blood?', '', 'It is an offence to drive with certain drugs in your blood above set limits, whether or not your driving seems affected. A conviction brings disqualification, which would end your work as a lorry driver for its length.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40081, 4008, 'It is only an offence if you are involved in a crash', '', 0),
 (40082, 4008, 'It is legal as long as you feel fine to drive', '', 0),
 (40083, 4008, 'It is an offence above set limits, even if you feel fine', '', 1),
 (40084, 4008, 'It is only an offence if you drive at night', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4009, 42, 'You begin to feel tired while driving on a motorway. What should you do?', '', 'Leave at the next exit or services and stop somewhere safe to rest. A caffeine drink followed by a short nap can help for a while, but the real cure for tiredness is sleep. Never stop on the hard shoulder to rest.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40091, 4009, 'Stop on the hard shoulder and sleep for a few minutes', '', 0),
 (40092, 4009, 'Turn the radio up and carry on', '', 0),
 (40093, 4009, 'Leave at the next exit or services and rest somewhere safe', '', 1),
 (40094, 4009, 'Drive faster so you finish the journey sooner', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4010, 42, 'Mark two answers: At which times are drivers most likely to fall asleep at the wheel?', '', 'The body clock makes most people sleepiest in the early hours of the morning and again in the early afternoon. Take particular care if you drive at these times.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40101, 4010, 'Between 2 am and 6 am', '', 1),
 (40102, 4010, 'Between 9 am and 11 am', '', 0),
 (40103, 4010, 'In the early afternoon', '', 1),
 (40104, 4010, 'In the early evening', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4011, 42, 'Which of these can help to keep you alert on a long journey?', '', 'Planning regular breaks, keeping the cab cool and well ventilated, and drinking enough water all help. They are no substitute for enough sleep before a shift.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40111, 4011, 'Driving with the heater on full', '', 0),
 (40112, 4011, 'Eating a heavy meal just before setting off', '', 0),
 (40113, 4011, 'Keeping the cab well ventilated and taking regular breaks', '', 1),
 (40114, 4011, 'Driving for as long as possible without stopping for a break', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4012, 42, 'What is obstructive sleep apnoea?', '', 'Sleep apnoea interrupts breathing during sleep, so the sufferer wakes tired and can fall asleep during the day. It can be treated, but you must tell DVLA if it causes excessive sleepiness that affects your driving.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40121, 4012, 'A fear of sleeping alone in the cab at night', '', 0),
 (40122, 4012, 'A breathing disorder in sleep that causes daytime sleepiness', '', 1),
 (40123, 4012, 'A kind of eye strain caused by night driving', '', 0),
 (40124, 4012, 'A side effect of drinking too much coffee', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4013, 42, 'You have had very little sleep before a long shift. How is this likely to affect you?', '', 'Lack of sleep slows your reactions and lowers your concentration, and you may have brief sleeps at the wheel without knowing it. Tell your employer if you are not fit to drive safely.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40131, 4013, 'It will make no difference if you drink energy drinks', '', 0),
 (40132, 4013, 'Your reactions and concentration are likely to be worse', '', 1),
 (40133, 4013, 'You will drive more carefully because you know you are tired', '', 0),
 (40134, 4013, 'It only affects you at night', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4014, 42, 'Why should you not rely on opening a window or turning up the radio when you feel sleepy?', '', 'Cold air and loud music may help for a few minutes, but they do not cure tiredness. The only cure is proper rest: stop somewhere safe as soon as you can.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40141, 4014, 'They are not allowed in a lorry cab while driving', '', 0),
 (40142, 4014, 'They make the tiredness worse straight away', '', 0),
 (40143, 4014, 'They help only briefly and do not remove the need to rest', '', 1),
 (40144, 4014, 'They interfere with the tachograph recording', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4015, 43, 'What eyesight standard must every driver meet in daylight?', '', 'Every driver must be able to read a modern number plate from 20 metres, with glasses or contact lenses if needed. Lorry drivers must also meet a higher standard of visual acuity.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40151, 4015, 'Read a number plate from 10 metres, with glasses if needed', '', 0),
 (40152, 4015, 'Read a number plate from 20 metres, with glasses if needed', '', 1),
 (40153, 4015, 'Read a number plate from 50 metres, with glasses if needed', '', 0),
 (40154, 4015, 'See the colour of traffic lights from 100 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4016, 43, 'What is the minimum visual acuity a lorry driver needs in the better eye, with glasses or lenses if needed?', '', 'Drivers of lorries and buses need a visual acuity of at least 0.8 (6/7.5) in the better eye and at least 0.1 (6/60) in the other eye, with correction if needed.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40161, 4016, '0.1 (6/60)', '', 0),
 (40162, 4016, '0.5 (6/12)', '', 0),
 (40163, 4016, '0.8 (6/7.5)', '', 1),
 (40164, 4016, '1.0 (6/6) without glasses', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4017, 43, 'At what age must lorry drivers begin to send a medical report each time they renew their lorry entitlement?', '', 'Lorry entitlement is renewed every 5 years, with a medical report from the age of 45. From 65 it must be renewed every year, with a medical report each time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40171, 4017, '25', '', 0),
 (40172, 4017, '35', '', 0),
 (40173, 4017, '45', '', 1),
 (40174, 4017, '70', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4018, 43, 'How often must a lorry driver aged 65 or over renew their lorry entitlement?', '', 'From the age of 65 the lorry entitlement must be renewed every year, and a medical report is needed each time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40181, 4018, 'Every year', '', 1),
 (40182, 4018, 'Every 3 years', '', 0),
 (40183, 4018, 'Every 5 years', '', 0),
 (40184, 4018, 'Every 10 years', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4019, 43, 'You have been diagnosed with a condition that could affect your ability to drive safely. What must you do?', '', 'You must tell DVLA about any medical condition that could affect your driving. DVLA will decide whether you may keep your lorry entitlement. Driving without telling them can be an offence and can affect your insurance.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40191, 4019, 'Nothing, as long as you feel well', '', 0),
 (40192, 4019, 'Tell only your employer', '', 0),
 (40193, 4019, 'Stop driving lorries but keep your car entitlement without telling anyone', '', 0),
 (40194, 4019, 'Tell DVLA, who will decide whether you can keep driving lorries', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4020, 43, 'Your eyesight has become worse and you can no longer meet the lorry eyesight standard with your glasses. What should you do?', '', 'You must not drive if you cannot meet the eyesight standard. See an optician, and tell DVLA if your eyesight cannot be corrected to the standard.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40201, 4020, 'Stop driving, see an optician, and tell DVLA if it cannot be put right', '', 1),
 (40202, 4020, 'Drive only in daylight until your next eye test', '', 0),
 (40203, 4020, 'Keep driving lorries but avoid motorways', '', 0),
 (40204, 4020, 'Ask your co-driver to read the road signs out for you', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4021, 44, 'When may you use a hand-held mobile phone in your lorry?', '', 'It is illegal to use a hand-held phone while driving, including when you are stopped in traffic or at traffic lights. Use it only when you are safely parked.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40211, 4021, 'When you are stopped at traffic lights', '', 0),
 (40212, 4021, 'When driving slowly in a traffic queue', '', 0),
 (40213, 4021, 'When driving on an empty motorway', '', 0),
 (40214, 4021, 'When you are safely parked', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4022, 44, 'You are caught using a hand-held mobile phone while driving. What penalty can you expect?', '', 'The penalty is 6 penalty points and a fine, and the case can go to court with a higher fine and disqualification. Points can also lead the traffic commissioner to act against your lorry entitlement.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40221, 4022, 'A warning only, the first time', '', 0),
 (40222, 4022, '3 penalty points', '', 0),
 (40223, 4022, '6 penalty points and a fine', '', 1),
 (40224, 4022, 'A fine but no penalty points', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4023, 44, 'Why can a hands-free phone still be dangerous while driving?', '', 'Even hands-free, a conversation takes your attention away from the road and slows your reactions. If you are not in proper control, you can still be prosecuted. Let calls go to voicemail and return them when parked.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40231, 4023, 'The conversation can distract you from the road', '', 1),
 (40232, 4023, 'It runs down the battery of the lorry too quickly', '', 0),
 (40233, 4023, 'It is illegal in every kind of vehicle', '', 0),
 (40234, 4023, 'It interferes with the tachograph', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4024, 44, 'A car driver behind you is driving very close and flashing their lights. What should you do?', '', 'Stay calm and do not react. Keep a steady speed, leave a larger gap in front so you have time to slow gently, and let the driver pass when it is safe.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40241, 4024, 'Brake sharply to warn them to drop back', '', 0),
 (40242, 4024, 'Speed up to get further away from them', '', 0),
 (40243, 4024, 'Stay calm, keep a steady speed and let them pass when safe', '', 1),
 (40244, 4024, 'Pull onto the verge at once to let them pass', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4025, 44, 'Another lorry is overtaking you on a dual carriageway but is gaining on you only very slowly. What should you do?', '', 'Easing off a little lets the other driver finish the overtake and pull in sooner, which is safer for everyone. Never speed up or brake suddenly while you are being overtaken.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40251, 4025, 'Speed up so that the other driver has to give up', '', 0),
 (40252, 4025, 'Ease off a little so that it can get past sooner', '', 1),
 (40253, 4025, 'Flash your headlights to tell the driver to drop back', '', 0),
 (40254, 4025, 'Brake sharply so that it can pull in straight away', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (4026, 44, 'A cyclist is riding slowly ahead of you on a narrow road. What is the safest thing to do?', '', 'Be patient. Wait until you can pass with plenty of room, as you would give a car, or stay back. Passing too close can draw a cyclist under your trailer or blow them off balance.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (40261, 4026, 'Sound your horn so that the cyclist moves over', '', 0),
 (40262, 4026, 'Pass closely, because the road is narrow', '', 0),
 (40263, 4026, 'Stay back until you can pass with plenty of room', '', 1),
 (40264, 4026, 'Flash your headlights to make them stop', '', 0);

-- Topic 5
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (51, 5, 'Securing the load', 1),
 (52, 5, 'Weight distribution and stability', 2),
 (53, 5, 'Dangerous goods', 3),
 (54, 5, 'Abnormal loads and load shift', 4);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5001, 51, 'Someone else loaded your lorry at the depot. Who is responsible for the load being secure while you drive?', '', 'The driver is responsible for the vehicle and its load on the road, even when someone else loaded it. Check the load and its restraints before you set off and whenever you can during the journey.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50011, 5001, 'Only the person who loaded it', '', 0),
 (50012, 5001, 'You, the driver', '', 1),
 (50013, 5001, 'The customer receiving the goods', '', 0),
 (50014, 5001, 'Nobody, once the doors are closed', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5002, 51, 'Why is the weight of a load not enough on its own to stop it moving?', '', 'Heavy loads move just as light ones do when you brake, turn or go over bumps. Friction alone cannot hold them, so they must be restrained with straps, chains or by blocking against the headboard.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50021, 5002, 'Heavy loads never move, so their weight is enough', '', 0),
 (50022, 5002, 'Only light loads need to be held with straps or other restraints', '', 0),
 (50023, 5002, 'Loads only move when the lorry is on a motorway', '', 0),
 (50024, 5002, 'Braking, cornering and bumps can make even a heavy load slide', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5003, 51, 'How should you place a load so that it cannot slide forward when you brake?', '', 'Placing the load tight against a strong headboard, with no gap, stops it sliding forward under braking. Any gap lets the load gain speed before it is stopped, which increases the force on the restraint.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50031, 5003, 'Place it tight against the headboard, with no gap', '', 1),
 (50032, 5003, 'Leave a gap between the load and the headboard', '', 0),
 (50033, 5003, 'Place it at the rear so the doors hold it', '', 0),
 (50034, 5003, 'Put it loose in the middle of the bed', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5004, 51, 'You are using ratchet straps to secure a load with sharp edges. What should you do?', '', 'Sharp edges can cut or weaken a strap. Use edge protectors, and check the straps for cuts and fraying before use.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50041, 5004, 'Use only one strap so it does not get damaged', '', 0),
 (50042, 5004, 'Tighten the strap as much as possible and ignore the edges', '', 0),
 (50043, 5004, 'Use edge protectors where the strap passes over the sharp edges', '', 1),
 (50044, 5004, 'Twist the strap several times around the load', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5005, 51, 'Your lorry has a curtain-sided body. What part do the curtains usually play in holding the load?', '', 'On most curtain-siders the curtains only keep out the weather and are not designed to hold the load. Secure the load inside with straps or other restraints, unless the body is specially built and rated to restrain it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50051, 5005, 'They hold the load securely on their own, so straps are not needed', '', 0),
 (50052, 5005, 'They are only needed when the lorry is empty', '', 0),
 (50053, 5005, 'Usually none: they keep the weather out, so secure the load inside', '', 1),
 (50054, 5005, 'They hold the load on their own at motorway speeds', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5006, 51, 'Mark two answers: When should you check the security of your load during a journey?', '', 'Loads settle and restraints can loosen in the first few miles. Check again after a short distance and after any part of the load has been removed, since the remaining load may no longer be held.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50061, 5006, 'After the first few miles', '', 1),
 (50062, 5006, 'Only when you arrive at the delivery address', '', 0),
 (50063, 5006, 'After part of the load has been delivered', '', 1),
 (50064, 5006, 'Only if another driver warns you', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5007, 51, 'What should you do before opening the curtains or doors of a lorry whose load may have shifted?', '', 'A load that has moved can lean on the curtains or doors and fall when they are opened. Check from outside, look for bulges, and open carefully while standing clear.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50071, 5007, 'Open them quickly so the load does not have time to fall', '', 0),
 (50072, 5007, 'Check for signs of movement and open them carefully, standing clear', '', 1),
 (50073, 5007, 'Drive a short distance to let the load settle first', '', 0),
 (50074, 5007, 'Ask a pedestrian to hold the doors', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5008, 51, 'You are carrying loose material such as sand in an open-bodied lorry. What should you do?', '', 'Loose material can blow or fall from the vehicle and endanger other road users. Cover it securely with a sheet or net so nothing can escape.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50081, 5008, 'Nothing, sand is too heavy to blow away', '', 0),
 (50082, 5008, 'Drive slowly with the hazard lights on', '', 0),
 (50083, 5008, 'Cover it securely with a sheet or net', '', 1),
 (50084, 5008, 'Wet the sand before leaving', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5009, 52, 'How should a load be placed to keep the centre of gravity of a lorry low?', '', 'Put the heaviest items at the bottom and lighter ones on top. A low centre of gravity makes the lorry more stable on bends and less likely to roll over.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50091, 5009, 'Heaviest items on top', '', 0),
 (50092, 5009, 'Heaviest items at the bottom, with lighter items on top', '', 1),
 (50093, 5009, 'All items stacked as high as possible at the rear', '', 0),
 (50094, 5009, 'Heavy items on one side only', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5010, 52, 'Why should a load be spread evenly across the width of the lorry?', '', 'An uneven load can make the lorry lean to one side, overload the tyres on that side and make it more likely to roll over on bends.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50101, 5010, 'It makes the lorry quicker and easier to unload at the other end', '', 0),
 (50102, 5010, 'It reduces the overall height of the lorry', '', 0),
 (50103, 5010, 'It is only needed for refrigerated loads', '', 0),
 (50104, 5010, 'An uneven load can make the lorry unstable and roll over', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5011, 52, 'You are carrying hanging meat in a refrigerated lorry. What should you take care of when cornering?', '', 'Hanging loads swing at bends and under braking, which moves the weight of the load to one side suddenly. Take bends slowly and brake smoothly to avoid the lorry becoming unstable.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50111, 5011, 'The meat will freeze faster on bends', '', 0),
 (50112, 5011, 'Hanging loads make the lorry lower', '', 0),
 (50113, 5011, 'The load can swing and make the lorry unstable', '', 1),
 (50114, 5011, 'The refrigeration unit may switch itself off on sharp bends', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5012, 52, 'What is the danger when a tanker is only partly full of liquid?', '', 'In a partly filled tank the liquid can surge forwards, backwards and sideways, pushing the vehicle when you brake or turn. Baffles reduce this, but you still need to brake and steer smoothly.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50121, 5012, 'The liquid will leak out of the top of the tank', '', 0),
 (50122, 5012, 'The tanker becomes too heavy for the axles', '', 0),
 (50123, 5012, 'The liquid stops the brakes working', '', 0),
 (50124, 5012, 'The liquid can surge when you brake or turn', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5013, 52, 'Mark two answers: Which of these will make your lorry more likely to roll over on a bend?', '', 'A high centre of gravity and too much speed on a bend are the main causes of rollovers. Loads carried high, or liquids that surge, add to the risk.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50131, 5013, 'A load that is stacked high', '', 1),
 (50132, 5013, 'A load placed low and central', '', 0),
 (50133, 5013, 'Taking the bend too fast', '', 1),
 (50134, 5013, 'Using a low gear on the approach', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5014, 52, 'Your lorry handles strangely, and you think the load has moved. What should you do?', '', 'A shifted load can make the vehicle unstable. Stop as soon as it is safe, check the load and restraints, and secure it again before you continue.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50141, 5014, 'Drive faster to reach the delivery address sooner', '', 0),
 (50142, 5014, 'Carry on and check it when you finish', '', 0),
 (50143, 5014, 'Stop as soon as it is safe and check the load', '', 1),
 (50144, 5014, 'Brake hard to move it back into place', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5015, 52, 'You are carrying livestock. How should you drive?', '', 'Animals can move about and shift their weight, which can unbalance the lorry. Brake, accelerate and steer smoothly, and take bends gently, for their welfare and your stability.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50151, 5015, 'Smoothly, avoiding harsh braking, acceleration and steering', '', 1),
 (50152, 5015, 'Faster than normal to shorten their journey', '', 0),
 (50153, 5015, 'Brake firmly and often, so that the animals learn to stand still', '', 0),
 (50154, 5015, 'With the doors slightly open for air', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5016, 53, 'What do plain orange plates on the front and back of a lorry show?', '', 'Plain orange plates show that the vehicle is carrying dangerous goods in packages. Tankers and bulk carriers show plates with numbers that identify the substance.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50161, 5016, 'The lorry is over 4 metres high', '', 0),
 (50162, 5016, 'The lorry is carrying dangerous goods', '', 1),
 (50163, 5016, 'The lorry is a wide load', '', 0),
 (50164, 5016, 'The lorry is being driven by a learner', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5017, 53, 'What does the UN number shown on a hazard warning plate identify?', '', 'The UN number identifies the substance being carried. The emergency services use it, with the other codes on the plate, to decide how to deal with a spill or fire.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50171, 5017, 'The registration number of the vehicle', '', 0),
 (50172, 5017, 'The driver''s licence number', '', 0),
 (50173, 5017, 'The substance being carried', '', 1),
 (50174, 5017, 'The maximum weight of the load', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5018, 53, 'What training do you normally need to drive a lorry carrying dangerous goods?', '', 'Most carriage of dangerous goods needs a driver with an ADR training certificate, gained on an approved course and exam. Small quantities may be exempt.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50181, 5018, 'None, a category C licence is enough', '', 0),
 (50182, 5018, 'An advanced driving certificate', '', 0),
 (50183, 5018, 'A forklift licence', '', 0),
 (50184, 5018, 'An ADR driver training certificate', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5019, 53, 'You are carrying dangerous goods. What written information must you carry in the cab?', '', 'You must carry the instructions in writing, which tell the crew what to do in an emergency, together with the transport documents for the goods. Keep them where they can be found quickly.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50191, 5019, 'Nothing, the plates on the vehicle are enough', '', 0),
 (50192, 5019, 'A map of the route you have been given', '', 0),
 (50193, 5019, 'The instructions in writing and the transport documents', '', 1),
 (50194, 5019, 'A copy of your driving test pass certificate', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5020, 53, 'Mark two answers: You are involved in an incident while carrying dangerous goods. What should you tell the emergency services?', '', 'Give the emergency services the details of the goods, such as the information on the plates and in the documents, and warn them of any leak or fire. That lets them choose how to approach safely.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50201, 5020, 'What is being carried, as shown on the plates and documents', '', 1),
 (50202, 5020, 'The name of your employer''s accountant', '', 0),
 (50203, 5020, 'Whether anything is leaking or on fire', '', 1),
 (50204, 5020, 'The time you started work', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5021, 53, 'The hazard warning panel on a tanker in the UK shows an emergency action code. Who mainly uses this code?', '', 'The emergency action code tells the fire and rescue service how to deal with a spill or fire, for example which extinguishing method and protective equipment to use, and whether to evacuate.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50211, 5021, 'The driver, to choose a suitable route', '', 0),
 (50212, 5021, 'The customer, to confirm the goods delivered are the right ones', '', 0),
 (50213, 5021, 'The weighbridge operator, to check the load', '', 0),
 (50214, 5021, 'The fire and rescue service, to deal with an incident', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5022, 54, 'Your load is an abnormal load. Who normally needs to be told before the journey?', '', 'Abnormal loads usually need advance notice to the police, the highway authorities and the owners of bridges on the route, so they can check the route and arrange any escort.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50221, 5022, 'Nobody, as long as you display the right signs', '', 0),
 (50222, 5022, 'Only your employer and the loading depot', '', 0),
 (50223, 5022, 'The police, highway authorities and bridge owners on the route', '', 1),
 (50224, 5022, 'Only the people at the delivery address', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5023, 54, 'You are carrying a load that sticks out well beyond the rear of your lorry. What should you do?', '', 'Other road users may not see a long overhang. It must be clearly marked, and larger overhangs need marker boards and lights. Allow for it when turning and reversing.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50231, 5023, 'Nothing, as long as it is tied down firmly', '', 0),
 (50232, 5023, 'Drive only at night, when roads are quiet', '', 0),
 (50233, 5023, 'Mark the overhang clearly and allow for it when turning', '', 1),
 (50234, 5023, 'Leave the rear doors open to support it', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5024, 54, 'You are driving a slow, wide abnormal load on a narrow road. Traffic is building up behind you. What should you do?', '', 'Pull in where it is safe and legal to let traffic pass. This reduces the risk of others taking chances to overtake. Your movement plan may name places where you can do this.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50241, 5024, 'Pull in where it is safe to let the traffic pass', '', 1),
 (50242, 5024, 'Keep going and ignore the queue', '', 0),
 (50243, 5024, 'Wave the traffic past on a bend', '', 0),
 (50244, 5024, 'Speed up beyond what is safe for the load', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5025, 54, 'You have delivered part of your load, and some items are now loose on the bed. What should you do before driving on?', '', 'After a partial delivery, the remaining items may have nothing holding them. Re-secure them, and check that the axle weights are still within their limits, before you move off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50251, 5025, 'Drive on slowly, as they will not move far', '', 0),
 (50252, 5025, 'Open the curtains so you can watch the load in your mirrors', '', 0),
 (50253, 5025, 'Leave them loose so the next delivery is quicker', '', 0),
 (50254, 5025, 'Re-secure the remaining load before moving off', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5026, 54, 'Mark two answers: You are about to carry a tracked excavator on a low loader. What should you check before setting off?', '', 'Heavy plant must be chained down so it cannot move, and its bucket, boom and other moving parts lowered and secured. A raised arm can strike a bridge and a loose one can swing out.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50261, 5026, 'That the machine is chained or secured so it cannot move', '', 1),
 (50262, 5026, 'That the machine''s engine is left running', '', 0),
 (50263, 5026, 'That the bucket and arm are lowered and secured', '', 1),
 (50264, 5026, 'That the machine''s tracks are wet', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (5027, 54, 'Which of these could show that your load has shifted?', '', 'A load that has moved can make the lorry lean or pull to one side, or feel unstable on bends. Stop somewhere safe and check it before you go any further.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (50271, 5027, 'The fuel gauge reading lower than you expected for the distance', '', 0),
 (50272, 5027, 'The tachograph showing other work', '', 0),
 (50273, 5027, 'The lorry leaning to one side or feeling unstable on bends', '', 1),
 (50274, 5027, 'The engine taking longer to start', '', 0);

