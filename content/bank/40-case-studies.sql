-- The case studies of the LGV test: each scenario closes a mock test with its questions in order.
-- Their questions are ordinary bank questions, ids topic*1000+900 onwards, in each topic's first module;
-- textOverride words the question for the scenario.
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (5900, 51, 'During your walk-round check you find that one of the straps securing your load is frayed. What should you do?', '', 'A damaged strap may fail under the forces of braking or cornering and let the load shift. Replace it before you set off; you are responsible for the security of the load you drive.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (59001, 5900, 'Use it, as the other straps will take the strain', '', 0),
 (59002, 5900, 'Replace the strap before setting off', '', 1),
 (59003, 5900, 'Report it when you return to the depot', '', 0),
 (59004, 5900, 'Tie a knot in the frayed part', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12900, 121, 'At traffic lights with an advanced stop line for cyclists, where must you stop when the lights are red?', '', 'You must stop at the first white line and leave the area between the two lines clear for cyclists. If the lights change to red after you have crossed the first line, stop at the second line.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (129001, 12900, 'Beside the traffic light', '', 0),
 (129002, 12900, 'At the second white line', '', 0),
 (129003, 12900, 'Anywhere within the cyclists'' area', '', 0),
 (129004, 12900, 'At the first white line', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13900, 131, 'A road has a restriction for goods vehicles over 7.5 tonnes with an ''Except for loading'' plate. You must deliver to a shop in that road. What may you do?', '', 'The plate lets you enter the restricted area to load or unload at an address within it. You must not use the road as a through route, and you should leave by the most direct way.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (139001, 13900, 'Enter the road to make your delivery', '', 1),
 (139002, 13900, 'You must not enter the road at all', '', 0),
 (139003, 13900, 'Enter only if your lorry is empty', '', 0),
 (139004, 13900, 'Enter only after 8 pm', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14900, 141, 'Which card proves that you hold the Driver CPC and must be carried when you drive professionally?', '', 'The Driver Qualification Card shows that you hold a Driver CPC and when it runs out. You must carry it whenever you drive a lorry for work.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (149001, 14900, 'The Driver Qualification Card', '', 1),
 (149002, 14900, 'The tachograph driver card', '', 0),
 (149003, 14900, 'The insurance certificate', '', 0),
 (149004, 14900, 'The operator''s licence disc', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (4900, 41, 'You are running late for a delivery. What should you do?', '', 'Speeding or cutting breaks to make up time puts everyone at risk and can break the law. Let the customer or your transport office know that you will be late and drive as normal.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (49001, 4900, 'Drive faster to make up the time', '', 0),
 (49002, 4900, 'Skip your next break and take it at the end of the day', '', 0),
 (49003, 4900, 'Tell the customer or your office, and drive as normal', '', 1),
 (49004, 4900, 'Take a short cut on roads unsuitable for lorries', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12901, 121, 'Why should you take extra care when you pass horse riders in a large vehicle?', '', 'A horse can be startled by the size and noise of a lorry and may swerve or kick out into your path. Pass slowly, at less than 10 mph, leave at least 2 metres and avoid sudden noise, or wait behind until there is room.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (129011, 12901, 'Horses always move onto the verge to let lorries pass', '', 0),
 (129012, 12901, 'A horse may be startled and move suddenly into your path', '', 1),
 (129013, 12901, 'Riders must give way to goods vehicles', '', 0),
 (129014, 12901, 'Horses are not affected by engine noise', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11900, 111, 'Your tipper is leaving a quarry and is dropping mud on the road. What should you do?', '', 'Mud on the road is slippery and dangerous to others, especially motorcyclists and cyclists. Use the wheel wash before you leave and make sure any mud you drop is cleared up.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (119001, 11900, 'Drive faster so that the mud flies off the tyres', '', 0),
 (119002, 11900, 'Leave it, as the rain will wash it away', '', 0),
 (119003, 11900, 'Carry on, as quarry traffic is exempt from the rules', '', 0),
 (119004, 11900, 'Use the wheel wash and have any mud cleared', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (2900, 21, 'At the start of your working day you insert your driver card into the digital tachograph. What must you enter?', '', 'When you insert your card at the start of the day you must confirm any activities since it was last removed and enter the country where your working day begins.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (29001, 2900, 'The registration numbers of other vehicles at the depot', '', 0),
 (29002, 2900, 'The weight of your load', '', 0),
 (29003, 2900, 'The name of your first customer', '', 0),
 (29004, 2900, 'The country where your working day begins', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (4901, 41, 'You begin to feel tired an hour before your break is due. What should you do?', '', 'The drivers'' hours limits are the most you may drive, not a target. Stop somewhere safe and take your break early; you can rest or sleep and then carry on when you are alert.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (49011, 4901, 'Open a window and drive faster to reach the break sooner', '', 0),
 (49012, 4901, 'Keep going until the break is due', '', 0),
 (49013, 4901, 'Drink coffee and carry on without a break', '', 0),
 (49014, 4901, 'Stop somewhere safe and take your break early', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7900, 71, 'In strong crosswinds you are about to overtake a motorcyclist. What should you do?', '', 'Gusts can push a rider sideways, and your lorry can shelter the rider and then suddenly expose them to the wind as you pass. Leave far more room than usual, or wait for a more sheltered stretch.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (79001, 7900, 'Pass closely so that your lorry shelters the rider', '', 0),
 (79002, 7900, 'Overtake as quickly as you can, keeping the usual gap', '', 0),
 (79003, 7900, 'Sound your horn to warn the rider before you pass', '', 0),
 (79004, 7900, 'Give the rider much more room than usual', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12902, 121, 'A cyclist ahead of you looks back over their right shoulder. What might they be about to do?', '', 'A look over the shoulder often comes just before a cyclist moves out, for example to pass a parked car or to turn right. Hold back and give them room.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (129021, 12902, 'Get off and walk', '', 0),
 (129022, 12902, 'Turn left at the next junction', '', 0),
 (129023, 12902, 'Stop at the kerb', '', 0),
 (129024, 12902, 'Move out or turn right', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6900, 61, 'After unloading in a busy street you climb back into the cab. How can you be sure nobody is close in front of it before you move off?', '', 'A child or a pedestrian standing close to the front of a lorry can be hidden below the windscreen. Check the front mirror and any camera, and if you are still unsure, get out and look.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (69001, 6900, 'Sound the horn and move off', '', 0),
 (69002, 6900, 'Move off slowly; people will step out of the way', '', 0),
 (69003, 6900, 'Check the front mirror and any camera; if unsure, get out', '', 1),
 (69004, 6900, 'Rely on the side mirrors', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (1900, 11, 'Mark two answers: Which of these can change your vehicle''s overall travelling height from one journey to the next?', '', 'The height that matters is the highest point of the vehicle and its load. Coupling a different trailer or carrying a taller load on an open trailer can change it, so check the height and update the notice in the cab.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (19001, 1900, 'Coupling a different trailer', '', 1),
 (19002, 1900, 'Carrying a taller load on an open trailer', '', 1),
 (19003, 1900, 'The time of day you start the journey', '', 0),
 (19004, 1900, 'The amount of fuel in the tank', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13901, 131, 'A road closure sends you on a diversion. How are temporary diversion routes usually signed?', '', 'Temporary signs, including those for diversions, usually have a yellow background. Some diversion routes use a black symbol, such as a square or triangle, which you follow from sign to sign.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (139011, 13901, 'With yellow signs, sometimes with a symbol', '', 1),
 (139012, 13901, 'Only by police officers directing the traffic', '', 0),
 (139013, 13901, 'With brown signs, like tourist routes', '', 0),
 (139014, 13901, 'With blue signs, like motorway routes', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13902, 131, 'You see a low bridge warning sign but are not sure how tall your vehicle is. What should you do?', '', 'Never guess. Stop where it is safe before the bridge and check the height notice in the cab, or measure the vehicle. If it will not fit, find another route.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (139021, 13902, 'Carry on slowly and look up as you reach the bridge', '', 0),
 (139022, 13902, 'Stop safely and check the height notice in the cab', '', 1),
 (139023, 13902, 'Drive in the middle of the road under the bridge', '', 0),
 (139024, 13902, 'Follow the vehicle in front', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8900, 81, 'A lorry ahead of you has hit a low bridge and debris is lying across the road. What should you do first?', '', 'Your first job is to stop other traffic running into the debris or the crashed vehicle. Stop safely, switch on your hazard warning lights and warn traffic, then call the emergency services. If a railway bridge has been struck, call the number on its identification plate as well, so that trains can be stopped.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (89001, 8900, 'Move the debris out of the way before anything else', '', 0),
 (89002, 8900, 'Drive round the debris and carry on to your drop', '', 0),
 (89003, 8900, 'Stop safely, put on your hazard lights and warn traffic', '', 1),
 (89004, 8900, 'Take photographs of the scene for your insurer', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (3900, 31, 'Why is a binding brake on a trailer dangerous?', '', 'A brake that stays partly on makes the drum or disc very hot. The heat can spread to the tyre and set it on fire, and the brake may fade when you need it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (39001, 3900, 'It makes the trailer lighter to pull', '', 0),
 (39002, 3900, 'It only affects fuel use', '', 0),
 (39003, 3900, 'The heat can set the tyre on fire', '', 1),
 (39004, 3900, 'It makes the tachograph record too much speed', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8901, 81, 'You have stopped on the hard shoulder at night with a fault. Which lights should you leave on?', '', 'At night or in poor visibility, leave your sidelights and hazard warning lights on so that other traffic can see your vehicle. Then wait well away from your vehicle, behind the safety barrier if there is one.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (89011, 8901, 'No lights, to save the battery', '', 0),
 (89012, 8901, 'Front fog lights only', '', 0),
 (89013, 8901, 'Main beam headlights', '', 0),
 (89014, 8901, 'Sidelights and hazard warning lights', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9900, 91, 'One of your tyres has been run while very hot. What should you do before using it again?', '', 'Heat can damage a tyre inside where you cannot see it, and it may fail later at speed. Have it examined by a tyre specialist before it is used again.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (99001, 9900, 'Let it cool and carry on', '', 0),
 (99002, 9900, 'Have it examined by a tyre specialist', '', 1),
 (99003, 9900, 'Swap it to the other side of the axle', '', 0),
 (99004, 9900, 'Top up the pressure and carry on', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10900, 101, 'You are going to sleep in the cab at a lorry park. What should you do about security?', '', 'Lock all the doors and keep the keys with you, and close the windows far enough to stop anyone reaching in. This protects you as well as your vehicle and load.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (109001, 10900, 'Lock the doors and keep the keys with you', '', 1),
 (109002, 10900, 'Leave a window fully open for air', '', 0),
 (109003, 10900, 'Leave the curtains of the trailer open', '', 0),
 (109004, 10900, 'Leave the keys in the ignition in case you need to move', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11901, 111, 'You are unloading a refrigerated trailer. How can you save energy?', '', 'Every minute the doors stay open lets cold air out, and the refrigeration unit burns more fuel to cool the load again. Open the doors only as long as you need, and use strip curtains where fitted.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (119011, 11901, 'Leave the doors open between drops to air the trailer', '', 0),
 (119012, 11901, 'Turn the thermostat down before each drop', '', 0),
 (119013, 11901, 'Keep the doors open no longer than you need', '', 1),
 (119014, 11901, 'Run the unit with the doors open', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11902, 111, 'A telematics report shows that you often brake harshly. What does this suggest?', '', 'Harsh braking usually means you have not looked far enough ahead. It wastes the energy you used to build up speed, wears the brakes and tyres, and can upset the load.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (119021, 11902, 'Your load is too light', '', 0),
 (119022, 11902, 'You could plan further ahead and save fuel', '', 1),
 (119023, 11902, 'Your brakes are working especially well', '', 0),
 (119024, 11902, 'You are driving economically', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (5901, 51, 'Why must the load in a refrigerated trailer not block the air flow from the refrigeration unit?', '', 'Cold air has to circulate around the whole load to keep it at the right temperature. Leave the gaps the trailer''s maker sets out, while still securing the load against movement.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (59011, 5901, 'So that the trailer is lighter at the front', '', 0),
 (59012, 5901, 'So that the load can be seen from the cab', '', 0),
 (59013, 5901, 'So that cold air can reach every part of the load', '', 1),
 (59014, 5901, 'So that the doors can be opened more easily', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7901, 71, 'It is below freezing and the road ahead looks wet and shiny. What should you suspect?', '', 'A wet-looking road in freezing weather may be covered in black ice, a thin clear layer that is very hard to see. Slow down gently, avoid harsh steering and braking, and leave a much bigger gap.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (79011, 7901, 'A fresh coat of road surface', '', 0),
 (79012, 7901, 'Nothing, as wet roads give good grip', '', 0),
 (79013, 7901, 'Spilt diesel only', '', 0),
 (79014, 7901, 'Black ice', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (3901, 31, 'Why should you choose a lower gear before you start down a steep hill rather than part of the way down?', '', 'Changing down on a steep descent is hard, as the vehicle is gaining speed, and a missed gear can leave you coasting with only the brakes to hold you. Select the gear first and let the engine and endurance brake control the speed.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (39011, 3901, 'You may not manage to change down once moving fast', '', 1),
 (39012, 3901, 'The service brake does not work at all in high gears', '', 0),
 (39013, 3901, 'The tachograph records gear changes on hills', '', 0),
 (39014, 3901, 'A lower gear uses less fuel on the way down', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (5902, 51, 'You have tipped your load. What should you make sure of before you drive away from the tipping area?', '', 'Driving with the body raised, even partly, can bring down overhead cables or strike a bridge and can make the lorry unstable. Check that the body is fully lowered and any tailgate secured.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (59021, 5902, 'That the engine is at high revs', '', 0),
 (59022, 5902, 'That the hazard warning lights are on', '', 0),
 (59023, 5902, 'That the body is fully lowered', '', 1),
 (59024, 5902, 'That the body is left partly raised to drain', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13903, 131, 'Why is a satellite navigation system made for lorries better than one made for cars?', '', 'A lorry system can avoid roads with height, width and weight limits once your vehicle''s details are entered. It can still be wrong, so signs on the road always come first.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (139031, 13903, 'It works without entering your vehicle''s details', '', 0),
 (139032, 13903, 'It lets you ignore the road signs you see', '', 0),
 (139033, 13903, 'It always finds the shortest possible route', '', 0),
 (139034, 13903, 'It can avoid roads your lorry is too big or heavy for', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (2901, 21, 'You drive for 2 hours, take a 15-minute break, then drive for another 2 hours 30 minutes. What is the shortest break you must now take?', '', 'The 45-minute break may be split into at least 15 minutes followed by at least 30 minutes, in that order. You have now driven 4 hours 30 minutes, so the second part, of at least 30 minutes, is due.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (29011, 2901, '30 minutes', '', 1),
 (29012, 2901, '45 minutes', '', 0),
 (29013, 2901, '15 minutes', '', 0),
 (29014, 2901, 'None, as you have already had a break', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (2902, 21, 'Under the EU drivers'' hours rules, within what period must you take each daily rest?', '', 'A new daily rest must be completed within 24 hours of the end of your previous daily or weekly rest. A long working day therefore shortens the time you have left to fit the rest in.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (29021, 2902, 'Within 24 hours of the end of your last daily or weekly rest', '', 1),
 (29022, 2902, 'Within 48 hours of the time you last started work', '', 0),
 (29023, 2902, 'Within 12 hours of the end of your first break of the day', '', 0),
 (29024, 2902, 'At any time before the end of the week you are working', '', 0);

-- Case study 1
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (1, 22, 'You start at 04:30 at a depot in Leeds. Your vehicle is a 44-tonne articulated lorry with a curtain-sided trailer loaded with pallets of bottled water for a supermarket depot near Bristol. During your walk-round check you notice that one of the load straps is frayed. Most of the route is motorway, and strong crosswinds are forecast for the M5 later in the morning.', 1);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (101, 1, 2900, 'At the depot at 04:30 you insert your driver card into the digital tachograph. What must you enter?', 1),
 (102, 1, 5900, 'During your check you find the frayed load strap. What should you do?', 2),
 (103, 1, 4901, 'On the M1 you begin to feel tired, an hour before your break is due. What should you do?', 3),
 (104, 1, 2901, 'You drive for 2 hours, take a 15-minute break at services, then drive for another 2 hours 30 minutes. What is the shortest break you must now take?', 4),
 (105, 1, 7900, 'On an exposed stretch of the M5 the crosswinds are strong and you are about to overtake a motorcyclist. What should you do?', 5);

-- Case study 2
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (2, 22, 'You drive a 26-tonne rigid lorry delivering building materials in a city centre. The streets are busy with cyclists and pedestrians. Your first drop is at a builder''s merchant in a road with a 7.5-tonne goods vehicle restriction marked ''Except for loading''. Your satellite navigation system then suggests a short cut along a narrow lane signed as unsuitable for heavy goods vehicles.', 2);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (201, 2, 12900, 'You stop at red lights with an advanced stop line for cyclists. Where must you stop?', 1),
 (202, 2, 12902, 'As the lights turn green, a cyclist ahead of you looks back over their right shoulder. What might they be about to do?', 2),
 (203, 2, 13900, 'Your first drop is in the road with the 7.5-tonne restriction and the ''Except for loading'' plate. What may you do?', 3),
 (204, 2, 6900, 'After unloading at the builder''s merchant you climb back into the cab. How can you be sure nobody is close in front of it?', 4),
 (205, 2, 13903, 'The short cut suggested is signed as unsuitable for heavy goods vehicles. Why would a satellite navigation system made for lorries have helped?', 5);

-- Case study 3
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (3, 22, 'You are driving a lorry with a double-deck trailer, taking clothing to a warehouse. This trailer is taller than the one you usually tow. A road closure sends you on a diversion along an unfamiliar A-road with several railway bridges. Just after a bend you see a triangular sign warning of a low bridge ahead.', 3);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (301, 3, 1900, 'Mark two answers: Before you set out you check the height of your vehicle. Which of these could change it from yesterday''s journey?', 1),
 (302, 3, 13901, 'The road closure sends you on a diversion. How is the diversion route likely to be signed?', 2),
 (303, 3, 13902, 'You see the low bridge sign after the bend and are not sure of your vehicle''s height. What should you do?', 3),
 (304, 3, 8900, 'Further on, a lorry ahead of you has hit a railway bridge and debris is lying across the road. What should you do first?', 4);

-- Case study 4
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (4, 22, 'You are driving an articulated lorry through the night on the M1, carrying electrical goods. At about 02:00 you smell burning and see smoke coming from a trailer wheel, so you stop on the hard shoulder and call for help. A mechanic finds a binding brake and frees it, and once the hot wheel and its tyre have been dealt with you drive on to a lorry park to take your daily rest before the morning delivery.', 4);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (401, 4, 3900, 'The mechanic finds that a trailer brake was binding. Why is this dangerous?', 1),
 (402, 4, 8901, 'While you wait on the hard shoulder at night, which lights should you leave on?', 2),
 (403, 4, 9900, 'The tyre on the wheel with the binding brake got very hot. What should be done before it is used again?', 3),
 (404, 4, 10900, 'You will sleep in the cab at a lorry park. What should you do about security?', 4),
 (405, 4, 2902, 'You stop at the lorry park for your daily rest. Under the EU rules, within what period must that rest be taken?', 5);

-- Case study 5
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (5, 22, 'You have just started work for a food distribution company, driving a lorry with a refrigerated trailer on multi-drop rounds. The company uses telematics to see how its drivers brake and how much fuel they use. The trailer was loaded with chilled pallets overnight, and at your first drop you wait half an hour before you can unload.', 5);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (501, 5, 14900, 'On your first day the manager asks you to show the card that proves you hold the Driver CPC. Which card is it?', 1),
 (502, 5, 11902, 'Your manager''s telematics report shows that you often brake harshly. What does this suggest?', 2),
 (503, 5, 11901, 'At your first drop you unload the refrigerated trailer. How can you save energy?', 3),
 (504, 5, 5901, 'When the trailer was loaded, why must the pallets not block the air flow from the refrigeration unit?', 4),
 (505, 5, 4900, 'Delays at the loading bay make you late for your last drop. What should you do?', 5);

-- Case study 6
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (6, 22, 'On a frosty winter morning you drive a loaded tipper along country lanes to a quarry. The lanes are narrow, with a long steep hill before the quarry entrance, and horse riders often use them. After tipping, you leave the quarry to go back the same way.', 6);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (601, 6, 7901, 'On the frosty lane the road ahead looks wet and shiny. What should you suspect?', 1),
 (602, 6, 12901, 'On a narrow lane you come up behind two horse riders. Why must you take extra care in your tipper?', 2),
 (603, 6, 3901, 'You reach the top of the long steep hill. Why should you choose a lower gear now rather than part of the way down?', 3),
 (604, 6, 5902, 'You have tipped your load at the quarry. What should you make sure of before you drive away from the tipping area?', 4),
 (605, 6, 11900, 'As you leave the quarry, your wheels are dropping mud on the lane. What should you do?', 5);
