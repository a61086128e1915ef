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
 (10022, 1002, 'On the operator licence disc in the windscreen', '', 0),
 (10023, 1002, 'On the driver card', '', 0),
 (10024, 1002, 'In the fuel receipt book', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1003, 11, 'Why does an overloaded axle matter even when the gross weight of the lorry is within its limit?', '', 'Each axle has its own limit because the road, the tyres, the suspension and the brakes on that axle are designed for a certain load. An overloaded axle damages the road and the vehicle and is an offence, whatever the total weight.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10031, 1003, 'It only matters on motorways', '', 0),
 (10032, 1003, 'Each axle has its own legal limit, and too much weight on one axle can damage the road and the vehicle and affect steering and braking', '', 1),
 (10033, 1003, 'It uses a little more fuel but is otherwise harmless', '', 0),
 (10034, 1003, 'It is only an offence if the lorry is also over its gross weight', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1004, 11, 'You have delivered part of your load from the rear of a rigid lorry. What could happen to the axle weights?', '', 'Taking weight off the back can move the share of the remaining load forward, so the front axle may end up over its limit although the lorry is lighter overall. Rearrange the load if you need to.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10041, 1004, 'Every axle will become lighter by the same amount', '', 0),
 (10042, 1004, 'The axle weights cannot change once the lorry has left the depot', '', 0),
 (10043, 1004, 'The front axle could become overloaded even though the lorry is lighter overall', '', 1),
 (10044, 1004, 'The rear axle will always become overloaded', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1005, 11, 'Who is responsible for making sure that a lorry is not overloaded when it is on the road? Mark two answers', '', 'The driver and the operator can both be prosecuted for an overloaded vehicle. The driver should never assume that whoever loaded the lorry got the weights right.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10051, 1005, 'The driver', '', 1),
 (10052, 1005, 'Only the person who loaded it', '', 0),
 (10053, 1005, 'The operator', '', 1),
 (10054, 1005, 'Only the customer receiving the goods', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1006, 11, 'Your lorry has a lift axle. When should it be lowered?', '', 'A lift axle may be raised when the lorry is empty or lightly loaded, to save tyre wear and fuel. Once the lorry carries a load it must be lowered, or the other axles may be overloaded.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10061, 1006, 'Only when driving on motorways', '', 0),
 (10062, 1006, 'Only when reversing', '', 0),
 (10063, 1006, 'Only in wet weather', '', 0),
 (10064, 1006, 'When the lorry is loaded, so that the weight is shared properly between the axles', '', 1);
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
 (10083, 1008, 'Use a weighbridge, or the on-board weighing system if one is fitted', '', 1),
 (10084, 1008, 'Drive a short distance and see how the lorry handles', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1009, 12, 'What is the maximum width allowed for most lorries, not counting the mirrors?', '', 'Most goods vehicles may be up to 2.55 metres wide. Mirrors and some other small fittings are not included in this figure.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10091, 1009, '2.30 metres', '', 0),
 (10092, 1009, '2.55 metres', '', 1),
 (10093, 1009, '2.75 metres', '', 0),
 (10094, 1009, '3.00 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1010, 12, 'A refrigerated lorry has thick insulated walls. What is its maximum permitted width?', '', 'Refrigerated bodies may be 2.60 metres wide, slightly more than other lorries, because their insulated walls are thicker.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10101, 1010, '2.50 metres', '', 0),
 (10102, 1010, '2.55 metres', '', 0),
 (10103, 1010, '2.60 metres', '', 1),
 (10104, 1010, '2.90 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1011, 12, 'What is the normal maximum overall length of an articulated lorry?', '', 'An articulated lorry may normally be up to 16.5 metres long. Approved longer semi-trailers are an exception, with their own rules.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10111, 1011, '16.5 metres', '', 1),
 (10112, 1011, '12 metres', '', 0),
 (10113, 1011, '18.75 metres', '', 0),
 (10114, 1011, '20 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1012, 12, 'What is the maximum overall length of a lorry and drawbar trailer combination?', '', 'A drawbar combination (a rigid lorry towing a trailer) may be up to 18.75 metres long, longer than an articulated lorry because it has two coupled bodies.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10121, 1012, '15 metres', '', 0),
 (10122, 1012, '16.5 metres', '', 0),
 (10123, 1012, '17 metres', '', 0),
 (10124, 1012, '18.75 metres', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1013, 12, 'Your lorry is more than 3 metres high. What must be shown in the cab?', '', 'Where a vehicle is more than 3 metres high, its maximum travelling height must be displayed in the cab where the driver can see it. It reminds you of the height when you meet a low bridge or other obstruction.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10131, 1013, 'The date of the last tachograph calibration', '', 0),
 (10132, 1013, 'The maximum travelling height of the vehicle, clearly visible to the driver', '', 1),
 (10133, 1013, 'The width of the trailer you usually tow', '', 0),
 (10134, 1013, 'The number of the nearest weighbridge', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1014, 12, 'Is there a general legal height limit for lorries on roads in Great Britain?', '', 'There is no general legal height limit in Great Britain, so many lorries are over 4 metres high. That is why you must know your own height and watch for low bridges and other overhead hazards.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10141, 1014, 'Yes, 4 metres for every lorry', '', 0),
 (10142, 1014, 'Yes, 3 metres unless the lorry is refrigerated', '', 0),
 (10143, 1014, 'No, so you must know the height of your own vehicle and plan your route', '', 1),
 (10144, 1014, 'Only on motorways', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1015, 12, 'You have just coupled to a trailer you have not towed before. What should you do about the height shown in your cab?', '', 'Trailers differ in height, and the figure in the cab must match the combination you are driving. Measure or check the new trailer and update the height notice before you set off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10151, 1015, 'Nothing, the height of a lorry never changes', '', 0),
 (10152, 1015, 'Check the height of the combination and update the notice if it has changed', '', 1),
 (10153, 1015, 'Cover the notice until you return to the depot', '', 0),
 (10154, 1015, 'Only check it if you are going abroad', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1016, 12, 'Why can the height of a lorry with air suspension change during a journey?', '', 'Air suspension can be raised or lowered, for example to meet a loading bay. If it is left raised, the vehicle is higher than you think, so return it to the normal ride height before driving.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10161, 1016, 'Air suspension makes the lorry lower on motorways', '', 0),
 (10162, 1016, 'Air suspension only affects the width of the lorry', '', 0),
 (10163, 1016, 'The height changes with the outside temperature', '', 0),
 (10164, 1016, 'The ride height may have been raised for loading and not lowered again', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1017, 13, 'You are approaching an arched bridge. The sign shows the maximum headroom. Where on the road is that headroom likely to be available?', '', 'On an arched bridge the full headroom is usually found only in the middle part of the road, between marked lines. You may need to wait until you can use the centre of the road safely.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10171, 1017, 'Close to the kerb on your side', '', 0),
 (10172, 1017, 'Only in the middle part of the road, between the marked lines', '', 1),
 (10173, 1017, 'Over the whole width of the road', '', 0),
 (10174, 1017, 'Only on the footpath side', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1018, 13, 'Your lorry has struck a railway bridge. What should you do first, after stopping safely?', '', 'Trains may still be running over a damaged bridge. Call the railway using the number on the bridge identification plate, or the police, so that they can stop trains and check the bridge.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10181, 1018, 'Drive on if your lorry is not badly damaged', '', 0),
 (10182, 1018, 'Wait until the end of your shift and then tell your operator', '', 0),
 (10183, 1018, 'Phone the railway, using the number on the bridge identification plate, or the police', '', 1),
 (10184, 1018, 'Try to push the bridge back into place', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1019, 13, 'Where might you meet overhead hazards that are lower than your lorry? Mark two answers', '', 'Trees, cables, fuel station canopies, building entrances and the roofs of car parks can all be lower than a tall lorry. Look up as well as ahead when you enter a site or a narrow street.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10191, 1019, 'On the hard shoulder of a motorway', '', 0),
 (10192, 1019, 'At the canopy of a fuel station', '', 1),
 (10193, 1019, 'Under trees growing over a narrow road', '', 1),
 (10194, 1019, 'At a pelican crossing', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1020, 13, 'A bridge ahead has a sign showing a maximum gross weight that is less than the weight of your lorry. What should you do?', '', 'A weight limit on a bridge protects a weak structure. If your lorry is heavier than the figure on the sign, you must not cross it; find another route.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10201, 1020, 'Cross the bridge slowly in the centre', '', 0),
 (10202, 1020, 'Cross it if no other vehicle is on it', '', 0),
 (10203, 1020, 'Do not cross it, and use another route', '', 1),
 (10204, 1020, 'Cross it only if your lorry is empty', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1021, 13, 'Your lorry is 4.3 metres high. A sign warns of a bridge ahead with 4.2 metres of headroom. What should you do?', '', 'Your vehicle will not fit under the bridge, so turn off onto a suitable route before you reach it. Planning your route with your vehicle height in mind avoids being trapped in a road you cannot leave.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10211, 1021, 'Drive under it slowly in the middle of the road', '', 0),
 (10212, 1021, 'Let some air out of the tyres to lower the lorry', '', 0),
 (10213, 1021, 'Turn off onto another suitable route before you reach the bridge', '', 1),
 (10214, 1021, 'Carry on, because the signs allow a safety margin', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1022, 13, 'You are about to raise the body of a tipper lorry on a building site. What should you check above you first?', '', 'A raised tipper body or crane arm can reach overhead power lines, and touching one can kill. Check overhead before raising anything, and keep well clear of cables.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10221, 1022, 'That the sun is not in your eyes', '', 0),
 (10222, 1022, 'That there are no overhead power lines or other obstructions', '', 1),
 (10223, 1022, 'That the site office window is open', '', 0),
 (10224, 1022, 'That your mirrors are folded in', '', 0);

